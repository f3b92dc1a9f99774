#pragma once

#include "game/events/IGameEvent.h"
#include "game/resources/intakes/ResourcesCollector.h"

namespace game {

class Building;
class DeliverEventController;

/// The doorstep at which a building takes a delivery, and pays for it. Its pad shows only during a
/// mission, and not while the building burns or is sick.
class DeliverPoint final : public Component, public IGameEvent {
public:
    static void Describe(Type<DeliverPoint>& type);

    void StartDeliverMission(Ref<ResourceData> kind, int count);
    void EndDeliverMission();
    void SendMissionProgress() const;

    /// Joins the controller's points, if this is the level at which a building is first built.
    void AddDeliverPoint(int level);
    void SetAvailable(bool state);

    bool IsAvailable() const { return _isAvailable; }
    bool DeliverMissionEnabled() const { return _hasMission; }
    const Requirements& GetRequirments() const { return _collector->GetRequriments(); }

    GameEventType GetEventType() const override { return GameEventType::Deliver; }
    Ref<Node> EventTransform() const override { return GetNode(); }

private:
    void OnFirstFrame() override;

    Routine Reward();
    void ShowThanks() const;
    void ThrowRewardItem() const;
    void GrantExperience() const;

    Ref<ResourcesCollector> _collector;
    Ref<Building> _building;         ///< By default the one above it.
    Ref<ResourceData> _resourceData; ///< The reward.
    int _resourceCount = 0;

    Ref<DeliverEventController> _eventController;
    bool _isAvailable = false;
    bool _hasMission = false;
};

} // namespace game
