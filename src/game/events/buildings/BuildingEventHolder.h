#pragma once

#include "game/events/buildings/BuildingEventType.h"

#include <memory>

namespace engine {
class MeshRenderer;
}

namespace game {

class BuildingEventsController;
class BuildingStateUI;
class IBuilding_FunctionalState;

/// The part of a building that catches fire or falls sick. The building stands still until those
/// who come to help have worked the bar down. It is activated when the building is built.
class BuildingEventHolder final : public Component, public IGameEvent {
public:
    /// How long a building is spared after it was built or repaired.
    static constexpr float immuneSeconds = 60;

    static void Describe(Type<BuildingEventHolder>& type);

    /// Starts an event. False for a kind that this building cannot have and, unless it is forced,
    /// during the cooldown.
    bool SetBuildingState(BuildingEventEnum state, bool force = false);

    /// Someone joins in, or leaves, who does this share of the work in a second.
    void StartRepair(float repairPerSecond);
    void SkipRepair(float repairPerSecond);

    /// No unforced event starts for so many seconds from now.
    void SetCooldown(float seconds) { _cooldownTimestamp = Time::Now() + seconds; }

    /// Null while all is well. It is still set while the end of an event is being reported.
    const BuildingEventType* currentState() const { return _currentState; }
    bool IsIn(BuildingEventEnum state) const;

    float LastRepairTimestamp() const { return _lastRepairTimestamp; }
    Ref<Building> building() const { return _building; }
    Ref<MeshRenderer> GetEventZoneMesh() const;

    GameEventType GetEventType() const override;
    Ref<Node> EventTransform() const override { return GetNode(); }

    /// With true at the start of an event, and with false at its end.
    Event<BuildingEventEnum, bool> onEventFired;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    BuildingEventType* FindState(BuildingEventEnum state) const;
    void PauseBuilding(bool pause) const;
    void Repair();
    void EndCurrentState();
    void GrantExperience() const;
    void Celebrate() const;

    Ref<BuildingStateUI> _stateUI;
    std::vector<std::shared_ptr<BuildingEventType>> _buildingStates;

    BuildingEventType* _currentState = nullptr; ///< One of `_buildingStates`.
    float _lastRepairTimestamp = 0;
    Ref<IBuilding_FunctionalState> _buildingFunctionalState;
    Ref<BuildingEventsController> _eventController;
    Ref<Building> _building;
    float _cooldownTimestamp = -infinity;
};

} // namespace game
