#pragma once

#include "game/events/GameEventBase.h"
#include "game/events/GameEventsCollection.h"
#include "game/events/IGameEventController.h"
#include "game/resources/ResourceData.h"

namespace game {

class DeliverPoint;
class DeliverStatusBar;
class EntertainmentBuilding;
class ResourceGenerator;

/// Hands out deliveries: goods appear at a place of entertainment, and some other building wants
/// them. Unlike the troubles, they come whatever else is going on.
class DeliverEventController final : public Component,
                                     public IGameEventController,
                                     public IStageService {
public:
    /// What is still to be delivered of one kind, over all missions.
    struct DeliverInfo {
        Ref<ResourceData> data;
        int totalRemainingCount = 0;
    };

    using Points = std::vector<Ref<DeliverPoint>>;

    static void Describe(Type<DeliverEventController>& type);

    /// Those that are built.
    static std::vector<Ref<EntertainmentBuilding>> GetAvailableEntertainmentBuildings();

    void SetEventState(bool enabled) override { _deliverEvent.enabled = enabled; }
    void SetEventSettings(Vector2 tick, float chance, std::span<const Value> parameters) override;
    GameEventType GetEventType() const override { return GameEventType::Deliver; }

    /// Whether this stage has deliveries at all.
    bool IsEventActive() const { return _deliverEvent.enabled; }

    /// With this building's goods, or else with those of the next in turn. It does nothing when no
    /// point is free, nor, without a building, when there are missions enough.
    void StartDeliverMission(Ref<EntertainmentBuilding> building);
    void EndDeliverMission(Ref<DeliverPoint> point);
    void AddDeliverPoint(Ref<DeliverPoint> point);

    /// Of the points whose building is well: those with a mission, and those without.
    Points GetEnabledDeliverPoints() const { return AvailablePoints(true); }
    Points GetAvailableDeliverPoints() const { return AvailablePoints(false); }

    /// All, whatever their state.
    const Points& deliverPoints() const { return _deliverPoints; }

    /// Draws from a shuffled bag, passing over those with no room for goods. May be empty.
    Ref<EntertainmentBuilding> GetProductBuilding();

    void UpdateDeliverInfo();
    const std::vector<DeliverInfo>& GetCurrentDeliverInfo() const { return _deliverInfo; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void StartAnyMission();
    void RestockLostGoods() const;
    static int GoodsAbout(Ref<ResourceData> kind, std::span<const Ref<ResourceGenerator>> makers);
    /// The built places that make this kind, into `makers`.
    static void FindMakersOf(Ref<ResourceData> kind, std::vector<Ref<ResourceGenerator>>& makers);
    Points AvailablePoints(bool withMission) const;
    DeliverInfo& InfoFor(Ref<ResourceData> kind);
    void ShowDeliverInfo() const;

    GameEventBase _deliverEvent;
    Points _deliverPoints;
    std::vector<DeliverInfo> _deliverInfo;
    std::vector<Ref<EntertainmentBuilding>> _deliverBuidingsBag;
    Ref<DeliverStatusBar> _deliverBar;
    Ref<GameEventsCollection> _eventsCollection;

    /// Kept for the restock, once a second, so that it allocates nothing.
    mutable std::vector<Ref<ResourceGenerator>> _makers;
};

} // namespace game
