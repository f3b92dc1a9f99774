/*
 * Drives a car on patrol without end, one leg after another, and lets the police variant drop a
 * policeman. `DrivePatrol` picks a goal, hands it to `_traficAI` and sleeps until the path-end
 * callback sets `_isLegDone`.
 */
#include "game/vehicles/services/PatrolCar.h"

#include "framework/config/Database.h"
#include "game/buildings/Building.h"
#include "game/stage/LevelChunk.h"

namespace game {
namespace {

constexpr float pullOverOnPatrol = 0.5f;

/// How long it waits while every spawn point is in view.
constexpr float patrolRetrySeconds = 1;

} // namespace

SKERRY_REGISTER(MoneyTruck);
SKERRY_REGISTER(PoliceTruck);

void PatrolCar::Describe(Type<PatrolCar>& type) {
    type.Base<CarBase>();
    type.Field("_traficAI", &PatrolCar::_traficAI).Required();
    type.Field("_exits", &PatrolCar::_exits);
}

void PatrolCar::OnFirstFrame() {
    Database::PlayEffect("Character_show", Position());
    Start(DrivePatrol());
    _animation->EnableShakingBlendShape();
}

Routine PatrolCar::DrivePatrol() {
    while (true) {
        const Ref<Node> unseen = LevelChunk::GetRandomPoint(true);
        // No point came back, so it tries again after a second.
        if (!unseen) {
            co_await GameSeconds(patrolRetrySeconds);
            continue;
        }

        // Cleared before the order is given. Cleared afterwards, it could wipe out an arrival
        // reported at once, and the wait would never end.
        _isLegDone = false;
        // The goal is the farthest point from the unseen one, not from the car.
        const Vector3 goal = LevelChunk::GetFarestPoint(unseen->Position())->Position();
        _traficAI->MoveToClosestPointOnRoad(goal, pullOverOnPatrol,
                                            {.onPathEnd = {this, [this] { _isLegDone = true; }}});
        co_await Until([this] { return _isLegDone; });
        // Gives up at least one frame per leg, so legs that end at once cannot spin the loop
        // within a single frame.
        co_await NextFrame();
    }
}

int PatrolCar::GetClosestExitID(Vector3 pos) const {
    const auto closest = std::ranges::min_element(
        _exits, {}, [pos](const Ref<Node>& exit) { return glm::distance(exit->Position(), pos); });
    // Distances of 4, 2 and 3 give index 1.
    return closest != _exits.end() ? static_cast<int>(closest - _exits.begin()) : -1;
}

void PoliceTruck::Describe(Type<PoliceTruck>& type) {
    type.Base<PatrolCar>();
    type.Field("_policemanPrefab", &PoliceTruck::_policemanPrefab);
    type.Field("_currentBuilding", &PoliceTruck::_currentBuilding);
}

void PoliceTruck::OnPursuit() {
    // Needs `_currentBuilding` set and at least one door.
    const Ref<Node> door = _exits.at(GetClosestExitID(_currentBuilding->Position()));
    Instantiate(_policemanPrefab, door->Position());
}

} // namespace game
