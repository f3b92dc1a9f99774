/*
 * Runs a building's trouble from outbreak to repair. SetBuildingState makes one of the authored
 * states current, halts the building and reports the start; helpers then set the repair rate, and
 * OnFrame works the value down until Repair ends the event. Starts and ends go through the events
 * controller, which passes this object to the collection as the running event. Since the
 * collection asks it for its kind, _currentState has to be set before a start is reported and kept
 * until an end has been.
 */
#include "game/events/buildings/BuildingEventHolder.h"

#include "engine/platform/Haptics.h"
#include "framework/config/Database.h"
#include "game/buildings/Building.h"
#include "game/events/buildings/BuildingEventsController.h"
#include "game/events/buildings/BuildingStateUI.h"
#include "game/progression/levels/UpgradesLevelService.h"

namespace game {
namespace {

constexpr float celebrationDelay = 0.35f;
constexpr Vector3 celebrationOffset{0, 2.5f, 0};
constexpr Vector3 celebrationAngles{-90, 0, 0};

} // namespace

SKERRY_REGISTER(BuildingEventHolder);

void BuildingEventHolder::Describe(Type<BuildingEventHolder>& type) {
    type.Field("_stateUI", &BuildingEventHolder::_stateUI).Required();
    type.Field("_buildingStates", &BuildingEventHolder::_buildingStates);
    type.Operation("SetBuildingState", &BuildingEventHolder::SetBuildingState);
    type.Operation("SetCooldown", &BuildingEventHolder::SetCooldown);
}

void BuildingEventHolder::OnCreate() {
    _building = FindInParents<Building>();
    _buildingFunctionalState = FindInParents<IBuilding_FunctionalState>();
    _eventController = DiNodeExternal::Get<BuildingEventsController>();

    for (const std::shared_ptr<BuildingEventType>& entry : _buildingStates) {
        entry->building = _building;
    }
}

void BuildingEventHolder::OnFirstFrame() {
    _eventController->AddStateController(this);
}

void BuildingEventHolder::OnFrame() {
    if (_currentState == nullptr) {
        return;
    }
    // Tested before this frame's work, so a value that reaches 0 in Update ends the event on the
    // next frame. Repair clears _currentState, hence the return.
    if (_currentState->repairValue <= 0) {
        Repair();
        return;
    }

    if (_currentState->repairInProgress) {
        _currentState->Update();
        _stateUI->SetBarValue(_currentState->state, _currentState->repairValue);
    }
    _currentState->FollowSoundSwitch();
}

bool BuildingEventHolder::SetBuildingState(BuildingEventEnum state, bool force) {
    BuildingEventType* next = FindState(state);
    if (next == nullptr || (Time::Now() < _cooldownTimestamp && !force)) {
        return false;
    }

    // The same kind again restarts without reporting an end; the collection still holds this
    // object, so it raises nothing new. Another kind is ended in full first.
    if (_currentState == next) {
        _currentState->Exit();
    } else if (_currentState != nullptr) {
        _stateUI->SetBarValue(_currentState->state, 0);
        EndCurrentState();
    }

    _currentState = next;
    PauseBuilding(true);
    _stateUI->SetBarValue(state, 1);
    _currentState->Enter();
    _eventController->StartEvent(state, this);
    onEventFired(state, true);
    return true;
}

void BuildingEventHolder::StartRepair(float repairPerSecond) {
    if (_currentState != nullptr) {
        // Shares add up: helpers of 0.1 and 0.15 give 0.25 a second, so an untouched building
        // takes 4 seconds.
        _currentState->repairPerSecond += repairPerSecond;
        _currentState->repairInProgress = true;
    }
}

void BuildingEventHolder::SkipRepair(float repairPerSecond) {
    if (_currentState == nullptr || !_currentState->repairInProgress) {
        return;
    }
    // When the helper of 0.1 leaves, 0.15 remains and the work goes on. With no share left it
    // stops, but repairValue keeps what was done.
    _currentState->repairPerSecond =
        std::max(_currentState->repairPerSecond - repairPerSecond, 0.0f);
    _currentState->repairInProgress = _currentState->repairPerSecond > 0;
}

bool BuildingEventHolder::IsIn(BuildingEventEnum state) const {
    return _currentState != nullptr && _currentState->state == state;
}

Ref<MeshRenderer> BuildingEventHolder::GetEventZoneMesh() const {
    return _stateUI->EnterZone();
}

GameEventType BuildingEventHolder::GetEventType() const {
    return _currentState != nullptr ? ToGameEventType(_currentState->state) : GameEventType::None;
}

BuildingEventType* BuildingEventHolder::FindState(BuildingEventEnum state) const {
    const auto found = std::ranges::find(_buildingStates, state, &BuildingEventType::state);
    return found != _buildingStates.end() ? found->get() : nullptr;
}

void BuildingEventHolder::PauseBuilding(bool pause) const {
    if (_buildingFunctionalState) {
        _buildingFunctionalState->SetFunctionalState(pause);
    }
}

void BuildingEventHolder::Repair() {
    // Set before the end is reported, so that a listener cannot start an unforced event at once. A
    // repair at second 100 spares the building until 160.
    SetCooldown(immuneSeconds);
    _lastRepairTimestamp = Time::Now();

    _stateUI->SetBarValue(_currentState->state, 0);
    PauseBuilding(false);
    EndCurrentState();

    GrantExperience();
    tween::After(celebrationDelay, {this, &BuildingEventHolder::Celebrate});
    // Cleared only now: EndCurrentState needs it, and GrantExperience would otherwise take a
    // mended fire for a VirusFix.
    _currentState = nullptr;
}

void BuildingEventHolder::EndCurrentState() {
    const BuildingEventEnum state = _currentState->state;
    _currentState->Exit();
    _eventController->EndEvent(state, this);
    onEventFired(state, false);
}

void BuildingEventHolder::GrantExperience() const {
    const InteractionType deed =
        IsIn(BuildingEventEnum::Fire) ? InteractionType::FireFix : InteractionType::VirusFix;
    UpgradesLevelService::Get()->AddExp(deed, _stateUI->Position());
}

void BuildingEventHolder::Celebrate() const {
    Haptics::Impulse(HapticStrength::Medium);
    Database::PlayEffect("repair_event", Position() + celebrationOffset,
                         FromEuler(celebrationAngles));
}

} // namespace game
