/*
 * Turns a villager's mood into movement. In each frame a walker's current wish decides the walk
 * target, and a change of target stops the running routines and starts either roaming or the
 * search for the entertainment. The search loiters at the door until the place is built, then
 * hands over to a visit, whose end reports the wish as fulfilled. That clears the wish, and the
 * next frame sends the villager roaming again. The garden jobs bypass all this and are passed on
 * to the body.
 */
#include "game/characters/villagers/VillagerAI.h"

#include "game/buildings/entertainment/EntertainmentBuilding.h"
#include "game/buildings/props/CharacterEnter.h"
#include "game/characters/Spawning.h"
#include "game/characters/villagers/CharacterContentmentState.h"
#include "game/characters/villagers/Villager.h"
#include "game/stage/LevelChunk.h"
#include "game/stage/World.h"

namespace game {
namespace {

constexpr float minWalkRadius = 2;
constexpr float strollTolerance = 1;
constexpr Vector2 dwellSeconds{3, 5};
constexpr float giveUpSeconds = 90;
constexpr float pauseBetweenStrolls = 0.1f;

constexpr float entranceTolerance = 2;
constexpr float entranceReach = 1.5f;
constexpr Vector2 loiterRadius{1, 5};
constexpr Vector2 loiterSeconds{0.5f, 1.5f};
constexpr float pauseAtDoor = 0.1f;
constexpr float visitSeconds = 1.5f;

float DrawFrom(Vector2 range) {
    return Random::Shared().Range(range.x, range.y);
}

Vector3 SomewhereAround(Vector3 center, Vector2 radius) {
    const Vector3 offset = RandomGroundOffset();
    return center + offset * DrawFrom(radius);
}

} // namespace

SKERRY_REGISTER(VillagerAI);

void VillagerAI::Describe(Type<VillagerAI>& type) {
    type.Field("host", &VillagerAI::host).Required();
    type.Field("hostNavigation", &VillagerAI::hostNavigation).Required();
    type.Field("_contentmentState", &VillagerAI::_contentmentState).Required();
    type.Field("maxWalkRadius", &VillagerAI::maxWalkRadius);
}

void VillagerAI::InitializeAI() {
    hostNavigation->SetMoveable(host->movementModule);
}

void VillagerAI::EnableAI() {
    if (isRunning) {
        return;
    }

    isRunning = true;
    // Without a world the navigator keeps the mask it has.
    if (World::actualWorld) {
        hostNavigation->NavMeshMask = World::actualWorld->villagersWalkLayer;
    }
}

void VillagerAI::DisableAI() {
    if (isRunning) {
        isRunning = false;
        host->movementModule->SetMoveDirection({});
    }
}

void VillagerAI::SetBehaviour(VillagerBehaviour behaviour) {
    _villagerBehaviour = behaviour;

    if (behaviour == VillagerBehaviour::Walk) {
        // Of the behaviours, only walking switches the mood on here, since only walkers act on its
        // wishes.
        _contentmentState->GetNode()->SetActive(true);
        SetWalkTarget(VillagerWalkTarget::random);
    } else if (behaviour == VillagerBehaviour::Cut) {
        host->StartCutBush();
    } else if (behaviour == VillagerBehaviour::Watering) {
        host->StartWatering();
    }
}

void VillagerAI::UpdateWalkTarget() {
    if (_villagerBehaviour == VillagerBehaviour::Walk) {
        _currentEntertainment = _contentmentState->GetCurrentEntertainment();
        SetWalkTarget(_currentEntertainment ? VillagerWalkTarget::entertainment
                                            : VillagerWalkTarget::random);
    }
}

void VillagerAI::SetWalkTarget(VillagerWalkTarget target) {
    // UpdateWalkTarget calls this in every frame, and without the check each walk would start over
    // before it got anywhere.
    if (target == _walkTarget) {
        return;
    }

    // Routine, path and steering all have to be dropped, or the old walk would go on beside the
    // new one.
    StopAllRoutines();
    hostNavigation->StopPath();
    host->movementModule->SetMoveDirection({});

    _walkTarget = target;
    if (target == VillagerWalkTarget::entertainment) {
        Start(SeekEntertainment());
    } else if (target == VillagerWalkTarget::random) {
        Start(Roam());
    }
}

Routine VillagerAI::Roam() {
    while (true) {
        // DisableAI is noticed only here, between two strolls.
        co_await Until([this] { return isRunning; });
        if (const Ref<Node> landmark = LevelChunk::GetRandomPoint(false)) {
            co_await StrollTo(
                SomewhereAround(landmark->Position(), {minWalkRadius, maxWalkRadius}));
        }
        // Keeps the loop from starting over at once when there is no landmark or no way to the
        // chosen spot.
        co_await GameSeconds(pauseBetweenStrolls);
    }
}

Routine VillagerAI::StrollTo(Vector3 point) {
    float dwellLeft = DrawFrom(dwellSeconds);
    float patienceLeft = giveUpSeconds;

    // Dwelling counts only after arrival: with 4 seconds drawn and a walk of 20, the stroll ends
    // after about 24. A spot that is never reached is given up after 90.
    while (hostNavigation->SetDestination(point, strollTolerance)) {
        patienceLeft -= Time::Delta();
        if (hostNavigation->destinationReached) {
            dwellLeft -= Time::Delta();
        }
        if (patienceLeft <= 0 || dwellLeft <= 0) {
            co_return;
        }
        co_await NextFrame();
    }
}

/// Until the place is built, the villager hangs about in front of it.
Routine VillagerAI::SeekEntertainment() {
    // UpdateWalkTarget stores the wish before it switches the target, so it is set by now. The
    // place and its door are held locally, because the member is refreshed in every frame.
    const Ref<Building> place = _currentEntertainment->GetEntertainmentBuilding();
    const Ref<CharacterEnter> door = place->characterEnter();

    while (!place->IsBuilt()) {
        // A failed HeadFor has already switched the villager to roaming, so this routine must end
        // without giving further orders.
        if (!HeadFor(SomewhereAround(door->enterPoint()->Position(), loiterRadius))) {
            co_return;
        }
        co_await Arrival();
        co_await GameSeconds(DrawFrom(loiterSeconds));
    }

    // The visit runs as a routine of its own, and this one ends here.
    GoToBuilding(door, visitSeconds,
                 {_contentmentState, &CharacterContentmentState::SetEntertainmentComplete});
}

void VillagerAI::GoToBuilding(Ref<ICharacterEnterable> building, float exitTime,
                              Callback<> onExit) {
    Start(Visit(building, exitTime, std::move(onExit)));
}

Routine VillagerAI::Visit(Ref<ICharacterEnterable> building, float exitTime, Callback<> onExit) {
    if (!HeadFor(building->enterPoint()->Position())) {
        co_return;
    }
    co_await Arrival();
    host->movementModule->SetMoveDirection({});
    co_await GameSeconds(pauseAtDoor);

    // The villager is let out before onExit runs, so the mood changes to Happy only once the visit
    // is over.
    const auto leave = [this, building, onExit] {
        building->ExitCharacter(host);
        onExit();
    };
    // The way out is scheduled before the villager goes in, and as a tween rather than a wait in
    // this routine, so it does not depend on the routine living on inside.
    tween::AfterRealTime(exitTime, {this, leave});
    building->EnterCharacter(host);
}

/// With no way there the villager goes back to roaming, and tries again in the next frame.
bool VillagerAI::HeadFor(Vector3 entrance) {
    const bool hasWay = hostNavigation->SetDestination(entrance, entranceTolerance, entranceReach);
    if (!hasWay) {
        SetWalkTarget(VillagerWalkTarget::random);
    }
    return hasWay;
}

Wait VillagerAI::Arrival() const {
    return Until([this] { return hostNavigation->destinationReached; });
}

} // namespace game
