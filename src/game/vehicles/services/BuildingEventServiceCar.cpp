/*
 * Runs a service car as a small state machine: idle, on a job, or going home. `OnFrame` looks for
 * calls and counts idle time, while the arrival callbacks of `_traficAI` start the repair or end
 * the trip. A job covers both the drive and the repair, and `FinishBuildingEvent` is the one way
 * back to idle.
 */
#include "game/vehicles/services/BuildingEventServiceCar.h"

#include "engine/particles/ParticleSystem.h"
#include "framework/config/Database.h"
#include "game/characters/services/Character_EventService.h"
#include "game/events/buildings/BuildingEventsController.h"

namespace game {
namespace {

constexpr float carPuffScale = 1.5f;
constexpr float carRepairPerSecond = 0.2f;
constexpr float pullOverAtIncident = 0.5f;
constexpr float secondsBeforeGoingHome = 5;

} // namespace

SKERRY_REGISTER(BuildingEventServiceCar);

void BuildingEventServiceCar::Describe(Type<BuildingEventServiceCar>& type) {
    using Self = BuildingEventServiceCar;
    type.Field("_eventType", &Self::_eventType);
    type.Field("_characterPrefab", &Self::_characterPrefab);
    type.Field("_traficAI", &Self::_traficAI).Required();
    type.Field("_exits", &Self::_exits);
}

void BuildingEventServiceCar::OnCreate() {
    _eventController = DiNodeExternal::Get<BuildingEventsController>();
}

void BuildingEventServiceCar::OnFrame() {
    if (_carState == ServiceCarState::FixingIncident) {
        // Checked on each frame of a job, so the car is released even if the trouble ends before
        // it arrives.
        if (!IsNeeded()) {
            FinishBuildingEvent();
        }
        return;
    }

    // A car on its way home takes no calls here; `OnArriveStation` asks for them instead.
    // Passengers still outside also keep it from leaving.
    const bool isWaiting =
        _carState == ServiceCarState::Idle && _instancedServiceCharacters.empty();
    if (!isWaiting || AnswerNearestCall()) {
        return;
    }

    // Counts only frames in which no call was found. At more than 5 seconds the car turns for
    // home.
    _returnToStation += Time::Delta();
    if (_returnToStation > secondsBeforeGoingHome) {
        DriveToStation();
    }
}

bool BuildingEventServiceCar::AnswerNearestCall() {
    const auto holder = _eventController->FindClosestControllerByState(_eventType, Position());
    if (holder) {
        DriveToFiredBuilding(holder->building());
    }
    return static_cast<bool>(holder);
}

bool BuildingEventServiceCar::IsNeeded() const {
    // Any current state counts, whatever its kind.
    return _currentBuilding && _currentBuilding->stateController()->currentState() != nullptr;
}

void BuildingEventServiceCar::DriveToFiredBuilding(Ref<Building> building) {
    _currentBuilding = building;
    // Set at departure, not on arrival, so that `OnFrame` watches the building during the drive
    // too.
    _carState = ServiceCarState::FixingIncident;
    _traficAI->MoveToClosestPointOnRoad(
        building->Position(), pullOverAtIncident,
        {.onPathEnd = {this, &BuildingEventServiceCar::OnArriveToEvent}});
}

void BuildingEventServiceCar::DriveToStation() {
    _carState = ServiceCarState::ReturnToStation;
    _traficAI->MoveToPoint(_station->carSpawn()->Position(),
                           {.onPathEnd = {this, &BuildingEventServiceCar::OnArriveStation}});
}

void BuildingEventServiceCar::OnArriveToEvent() {
    // The building may have recovered on the way. Finishing again also restarts the idle count, so
    // the car waits its full 5 seconds from here.
    if (!IsNeeded()) {
        FinishBuildingEvent();
        return;
    }
    _currentBuilding->stateController()->StartRepair(carRepairPerSecond);
    onArriveToEvent(_currentBuilding);
}

void BuildingEventServiceCar::FinishBuildingEvent() {
    _currentBuilding = nullptr;
    _returnToStation = 0;
    _carState = ServiceCarState::Idle;
    onEventFinished();
}

void BuildingEventServiceCar::OnArriveStation() {
    // A call that came up during the drive home is taken now, and the car lives on. Otherwise the
    // puff comes first, as it needs the car's position.
    if (!AnswerNearestCall()) {
        Puff();
        Destroy(GetNode());
    }
}

void BuildingEventServiceCar::Puff() const {
    Node& puff = *Database::PlayEffect("Character_show", Position())->GetNode();
    // Scales relative to the effect's own size: 2 becomes 3.
    puff.SetLocalScale(puff.LocalScale() * carPuffScale);
}

Ref<Node> BuildingEventServiceCar::GetClosestExit(Vector3 pos) const {
    const auto closest = std::ranges::min_element(
        _exits, {}, [pos](const Ref<Node>& exit) { return glm::distance(exit->Position(), pos); });
    // With no exits `min_element` gives the end, which must not be dereferenced.
    return closest != _exits.end() ? *closest : nullptr;
}

void BuildingEventServiceCar::EnterConnectedCharacter(Ref<Character_EventService> character) {
    // Only a passenger on this car's list is removed, so a second call for the same one does
    // nothing. Its tweens are stopped before its node goes.
    if (std::erase(_instancedServiceCharacters, character) > 0) {
        tween::Kill(character->GetNode());
        Destroy(character->GetNode());
    }
}

} // namespace game
