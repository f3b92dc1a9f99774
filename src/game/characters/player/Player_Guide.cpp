/*
 * Keeps the player's arrows and the event status bar in step with what is going on. Starts and
 * ends of events switch the compasses on and off through SetPlayerActiveEvent, while OnAfterFrame
 * feeds them positions and targets. The building and event arrows take turns, and the delivery and
 * custom arrows are switched independently of them. The zone flag and the list of matching
 * deliveries are shared between the update steps, and both can hide the event arrow.
 */
#include "game/characters/player/Player_Guide.h"

#include "framework/functions/Extensions.h"
#include "game/characters/player/EventsStatusBar.h"
#include "game/characters/player/PlayerInteract_BuildingEvent.h"
#include "game/events/deliveries/DeliverEventController.h"
#include "game/events/deliveries/DeliverPoint.h"
#include "game/resources/carrying/CharacterResourceHolder.h"

namespace game {
namespace {

constexpr float deliveryCheckPeriod = 0.25f;

void SwitchCompass(HelpCompass& compass, bool on) {
    if (on) {
        compass.Enable();
    } else {
        compass.Disable();
    }
}

} // namespace

SKERRY_REGISTER(Player_Guide);

void Player_Guide::Describe(Type<Player_Guide>& type) {
    type.Field("_transformCompass", &Player_Guide::_transformCompass);
    type.Field("_buildingCompass", &Player_Guide::_buildingCompass);
    type.Field("_eventCompass", &Player_Guide::_eventCompass);
    type.Field("_eventDeliverCompass", &Player_Guide::_eventDeliverCompass);
    type.Field("_eventStatusBar", &Player_Guide::_eventStatusBar).Required();
    type.Field("_buildingEventInteract", &Player_Guide::_buildingEventInteract).Required();
    type.Field("_resourceHolder", &Player_Guide::_resourceHolder).Required();
}

void Player_Guide::OnFirstFrame() {
    _deliverEventController = DiNodeExternal::Get<DeliverEventController>();
    _gameEventsCollection = DiNodeExternal::Get<GameEventsCollection>();
    _gameEventsCollection->OnEventTypeStarted.Add(
        this, [this](GameEventType type) { SetPlayerActiveEvent(type, true); });
    _gameEventsCollection->OnEventTypeEnded.Add(
        this, [this](GameEventType type) { SetPlayerActiveEvent(type, false); });
    // Comes before the replay of running events below, which may switch this compass off again;
    // the other way round, both arrows would be on during trouble.
    _buildingCompass.Enable();

    // Trouble can begin while the player is still on the way to the stage.
    std::vector<GameEventType> running;
    _gameEventsCollection->GetAllEventTypesNonAlloc(running);
    for (const GameEventType type : running) {
        SetPlayerActiveEvent(type, true);
    }
}

void Player_Guide::SetPlayerBuildingTarget(Ref<Building> building) {
    _buildingCompass.SetPlayerBuildingTarget(building);
}

void Player_Guide::SetPlayerCustomArrowTarget(Ref<Node> target) {
    _targetTrf = target;
    SwitchCompass(_transformCompass, static_cast<bool>(target));
}

void Player_Guide::SetPlayerActiveEvent(GameEventType eventType, bool state) {
    // An exclusive event swaps the building arrow for the event arrow and back. A delivery touches
    // only its own arrow, so it can run beside either of them. Other types change nothing.
    if (Extensions::In(eventType, GameEventsCollection::exclusiveTypes)) {
        SwitchCompass(_buildingCompass, !state);
        SwitchCompass(_eventCompass, state);
        _eventStatusBar->RunEvent(eventType, state);
    } else if (eventType == GameEventType::Deliver) {
        SwitchCompass(_eventDeliverCompass, state);
    }
}

void Player_Guide::OnAfterFrame() {
    _buildingCompass.UpdateCompassArrow(Position());
    // Goes before UpdateEventArrow, which reads the _inEventZone refreshed here. The event arrow
    // in turn sees the delivery matches of an earlier frame, since UpdateDeliveryArrow runs after
    // it.
    UpdateStatusBar();
    UpdateEventArrow();
    UpdateDeliveryArrow();
    _transformCompass.UpdateCompassArrow(Position(), _targetTrf, false);
}

void Player_Guide::UpdateStatusBar() {
    // Stores the new value and returns the old one, so that Hide is called only in the frame of
    // entering.
    const bool wasInZone = std::exchange(_inEventZone, _buildingEventInteract->InEventZone());
    if (!_inEventZone) {
        // In every frame, since a screen that is still fading out ignores it.
        _eventStatusBar->Show();
    } else if (!wasInZone) {
        _eventStatusBar->Hide();
    }
}

void Player_Guide::UpdateEventArrow() {
    if (!_eventCompass.isActive) {
        return;
    }

    // The list is not cleared when the delivery arrow is switched off, so old matches count only
    // while that compass is active.
    const bool isDelivering = _eventDeliverCompass.isActive && !_filteredDeliverEvents.empty();
    _gameEventsCollection->GetCertainEvents(GameEventsCollection::exclusiveTypes, _troubles);
    _eventCompass.UpdateCompassArrow(Position(), _troubles,
                                     _inEventZone || eventCompassLock || isDelivering);
}

void Player_Guide::UpdateDeliveryArrow() {
    if (!_eventDeliverCompass.isActive) {
        return;
    }

    // Matching walks through all points and their requirements, so it runs at most once per
    // period: after a check at 10.0 the next comes at 10.25 or later. The arrow itself still
    // follows the player in each frame.
    if (Time::Now() >= _checkDeliverInfoTime) {
        _checkDeliverInfoTime = Time::Now() + deliveryCheckPeriod;
        MatchDeliverPoints();
    }
    _eventDeliverCompass.UpdateCompassArrow(Position(), _filteredDeliverEvents,
                                            _filteredDeliverEvents.empty());
}

void Player_Guide::MatchDeliverPoints() {
    _filteredDeliverEvents.clear();

    // A requirement counts if it is still open and the player carries some of its resource. One
    // such line is enough for the point to be listed, even if the load cannot complete it.
    const auto canHelp = [this](const std::shared_ptr<ResourcesRequirement>& line) {
        return !line->requirementComplete() &&
               _resourceHolder->HasResourceOfType(line->resourcesDataType);
    };
    for (const Ref<DeliverPoint>& point : _deliverEventController->deliverPoints()) {
        if (point->IsAvailable() && std::ranges::any_of(point->GetRequirments(), canHelp)) {
            _filteredDeliverEvents.emplace_back(point);
        }
    }
}

} // namespace game
