/*
 * Couples a crafter to the saws and the belt. The crafter's events are wired in OnCreate, apart
 * from Upgrade, so no level adds them twice; Upgrade at level 0 then sets the crafter going. The
 * depot and the belt are optional, and the list of saws may be empty.
 */
#include "game/buildings/production/Sawmill.h"

#include "game/buildings/props/ConveyorAnim.h"
#include "game/resources/producers/ResourceCrafter.h"
#include "game/vehicles/trucks/TruckDepot.h"

namespace game {
namespace {

// One full turn in 0.2 seconds makes 5 turns a second.
constexpr Vector3 sawTurn{360, 0, 0};
constexpr float sawTurnSeconds = 0.2f;

} // namespace

SKERRY_REGISTER(Sawmill);

void Sawmill::Describe(Type<Sawmill>& type) {
    type.Base<Building>();
    type.Field("depot", &Sawmill::depot);
    type.Field("crafter", &Sawmill::crafter).Required();
    type.Field("_conveyor", &Sawmill::_conveyor);
    type.Field("saws", &Sawmill::saws);
}

void Sawmill::OnCreate() {
    Building::OnCreate();
    crafter->onCraftStarted.Add(this, &Sawmill::StartSaws);
    crafter->onCraftCompleted.Add(this, &Sawmill::StopSaws);
}

void Sawmill::Upgrade(bool isLoaded) {
    Building::Upgrade(isLoaded);
    if (buildingLevel() != 0) {
        return;
    }

    crafter->RunCrafting();
    if (depot) {
        depot->ActivateDepot(isLoaded);
    }
}

void Sawmill::StartSaws() {
    if (_conveyor) {
        _conveyor->PlayConveyorAnimation();
    }

    // A busy mill starts plank after plank without ever completing.
    for (const Ref<Node>& saw : saws) {
        if (!tween::IsTweening(saw)) {
            // Incremental loops start each turn from where the last one ended.
            tween::LocalRotate(saw, sawTurn, sawTurnSeconds, tween::RotateMode::OwnAxes)
                .SetLoops(tween::endless, tween::LoopType::Incremental);
        }
    }
}

void Sawmill::StopSaws() {
    if (_conveyor) {
        _conveyor->StopConveyourAnimation();
    }
    for (const Ref<Node>& saw : saws) {
        // The tween is endless, so it has to be killed; after that IsTweening lets the next start
        // spin the blade again.
        tween::Kill(saw);
    }
}

void Sawmill::SetProductionValue(float value) {
    crafter->SetCraftPerSecond(value);
}

void Sawmill::SetCapacityCount(int count) {
    crafter->SetAxisCapacity(count, Axis::Z);
}

void Sawmill::SetFunctionalState(bool pause) {
    crafter->PauseProductionAndStartRemoving(pause);
}

} // namespace game
