#pragma once

#include "game/events/GameEventsCollection.h"
#include "game/guidance/HelpCompass.h"

namespace game {

class CharacterResourceHolder;
class DeliverEventController;
class EventsStatusBar;
class PlayerInteract_BuildingEvent;

/// Shows the player where to go next: to a ruin while all is well, else to the nearest trouble, and
/// to a delivery that wants what they carry.
class Player_Guide final : public Component {
public:
    static void Describe(Type<Player_Guide>& type);

    void SetPlayerBuildingTarget(Ref<Building> building);

    /// An empty target switches that arrow off.
    void SetPlayerCustomArrowTarget(Ref<Node> target);

    /// The end of any one kind of trouble brings the building arrow back.
    void SetPlayerActiveEvent(GameEventType eventType, bool state);

    Ref<EventsStatusBar> eventStatusBar() const { return _eventStatusBar; }

    /// While it is set the event arrow is hidden.
    bool eventCompassLock = false;

private:
    void OnFirstFrame() override;
    void OnAfterFrame() override;

    void UpdateStatusBar();
    void UpdateEventArrow();
    void UpdateDeliveryArrow();
    void MatchDeliverPoints();

    HelpTrafnsformCompass _transformCompass;
    HelpBuildingCompass _buildingCompass;
    HelpEventsCompass _eventCompass;
    HelpEventsCompass _eventDeliverCompass;
    Ref<EventsStatusBar> _eventStatusBar;
    Ref<PlayerInteract_BuildingEvent> _buildingEventInteract;
    Ref<CharacterResourceHolder> _resourceHolder;

    Ref<GameEventsCollection> _gameEventsCollection;
    Ref<DeliverEventController> _deliverEventController;
    bool _inEventZone = false;
    float _checkDeliverInfoTime = 0; ///< The game time of the next look at the deliveries.
    GameEventList _filteredDeliverEvents;
    GameEventList _troubles;
    Ref<Node> _targetTrf;
};

} // namespace game
