#pragma once

#include "engine/physics/Physics.h"
#include "game/events/buildings/BuildingEventHolder.h"
#include "game/progression/upgrades/Upgrade.h"

namespace game {

class PlayerBuilder;

/// Sets the player to work on a building that burns or is sick, for as long as they stand still in
/// its zone.
class PlayerInteract_BuildingEvent final : public Component {
public:
    static void Describe(Type<PlayerInteract_BuildingEvent>& type);

    /// For the relay that looks for zones.
    void OnOverlapBuilding(const ColliderList& colliders);

    /// From the start of a tool's animation until the player leaves the zone.
    bool IsActive() const { return _isActive; }
    bool InEventZone() const { return _inEventZone; }
    bool InteractionAnimRunning() const { return _interactionAnimRunning; }

    /// Puts down, or takes up, the stack and whatever else is in the way of working.
    void SetLoadShown(bool shown) const;

private:
    void OnFrame() override;

    bool IsStandingStill() const;
    void EnterZone(Ref<BuildingEventHolder> holder);
    void SetInEventZone(Ref<BuildingEventHolder> holder);
    void BeginRepair(Ref<BuildingEventHolder> holder);
    void EndRepair();
    float GetRepairValue(BuildingEventEnum state) const;

    void SetInteractableAnim(bool enable);
    void SetExtinguishing(bool on) const;
    void SetHealing(bool on) const;
    Ref<Node> Stack() const;

    Ref<PlayerBuilder> _playerBuilder;
    Ref<Upgrade> fireExtinguisherUpgrade;
    Ref<Upgrade> waterPumpUpgrade;

    Ref<BuildingEventHolder> _stateController;
    bool _isActive = false;
    bool _inEventZone = false;
    bool _interactionAnimRunning = false;
    float currentRepairPerSecond = 0; ///< Fixed on entering, so that the same is taken back.
};

} // namespace game
