/*
 * Drives one crafter and makes the building's props follow it. Upgrade starts crafting at level 0
 * and subscribes to the crafter's start and completion events, which open or close the gates and
 * run or stop the belt. The depot and the gates may be absent, so both are tested before use.
 */
#include "game/buildings/production/Factory.h"

#include "game/buildings/props/ConveyorAnim.h"
#include "game/resources/producers/ResourceCrafter.h"
#include "game/vehicles/trucks/TruckDepot.h"

namespace game {

SKERRY_REGISTER(Factory);

void Factory::Describe(Type<Factory>& type) {
    type.Base<Building>();
    type.Field("_crafter", &Factory::_crafter).Required();
    type.Field("_depot", &Factory::_depot);
    type.Field("_conveyor", &Factory::_conveyor).Required();
    type.Field("_gates", &Factory::_gates);
}

void Factory::Upgrade(bool isLoaded) {
    Building::Upgrade(isLoaded);
    // Later levels return here, so crafting is not started again and the handlers are not added
    // twice.
    if (buildingLevel() != 0) {
        return;
    }

    if (_depot) {
        _depot->ActivateDepot(isLoaded);
    }
    _crafter->RunCrafting();
    _crafter->onCraftStarted.Add(this, &Factory::OnCraftStarted);
    _crafter->onCraftCompleted.Add(this, &Factory::OnCraftCompleted);
}

void Factory::OnCraftStarted() {
    if (_gates) {
        _gates->OpenGates();
    }
    _conveyor->PlayConveyorAnimation();
}

void Factory::OnCraftCompleted() {
    if (_gates) {
        _gates->CloseGates();
    }
    _conveyor->StopConveyourAnimation();
}

void Factory::SetProductionValue(float value) {
    _crafter->SetCraftPerSecond(value);
}

void Factory::SetCapacityCount(int count) {
    _crafter->SetAxisCapacity(count, Axis::Z);
}

void Factory::SetFunctionalState(bool pause) {
    _crafter->PauseProductionAndStartRemoving(pause);
}

} // namespace game
