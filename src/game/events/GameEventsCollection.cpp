/*
 * Keeps two lists in step: the running events, and the kinds among them in the order in which each
 * kind began. Both lists change only in AddEvent and RemoveEvent, which tell the listeners as they
 * go; the queries read one list or the other. The kind is asked of the event itself, so an event
 * must still report its kind while it is being removed.
 */
#include "game/events/GameEventsCollection.h"

#include "framework/functions/Extensions.h"

namespace game {

using Extensions::In;

SKERRY_REGISTER(GameEventsCollection);

void GameEventsCollection::AddEvent(Ref<IGameEvent> e) {
    if (!In(e, _activeEvents)) {
        _activeEvents.push_back(e);
        // Listeners run before the kind is recorded below, so IsHeld does not yet count a new kind
        // here.
        OnEvent(e);
    }

    const GameEventType type = e->GetEventType();
    if (!In(type, _actveEventTypes)) {
        _actveEventTypes.push_back(type);
        OnEventTypeStarted(type);
    }
}

void GameEventsCollection::RemoveEvent(Ref<IGameEvent> e) {
    if (std::erase(_activeEvents, e) > 0) {
        OnEventEnd(e);
    }

    const GameEventType type = e->GetEventType();
    const auto isAlike = [type](const Ref<IGameEvent>& other) {
        return other->GetEventType() == type;
    };
    if (std::ranges::none_of(_activeEvents, isAlike)) {
        std::erase(_actveEventTypes, type);
        OnEventTypeEnded(type);
    }
}

GameEventList GameEventsCollection::GetCertainEvents(std::span<const GameEventType> types) const {
    GameEventList found;
    GetCertainEvents(types, found);
    return found;
}

void GameEventsCollection::GetCertainEvents(std::span<const GameEventType> types,
                                            GameEventList& found) const {
    found.clear();
    for (const Ref<IGameEvent>& event : _activeEvents) {
        if (In(event->GetEventType(), types)) {
            found.push_back(event);
        }
    }
}

GameEventType GameEventsCollection::GetEventType() const {
    return _actveEventTypes.empty() ? GameEventType::None : _actveEventTypes.front();
}

GameEventType
GameEventsCollection::GetCertainEventsType(std::span<const GameEventType> types) const {
    // The search goes over the running kinds first, so age decides and not the order of `types`:
    // with Virus, then Fire running, asking for Fire and Virus gives Virus.
    const auto found = std::ranges::find_first_of(_actveEventTypes, types);
    return found != _actveEventTypes.end() ? *found : GameEventType::None;
}

bool GameEventsCollection::GetAllEventTypesNonAlloc(std::vector<GameEventType>& types) const {
    for (const Ref<IGameEvent>& event : _activeEvents) {
        if (!In(event->GetEventType(), types)) {
            types.push_back(event->GetEventType());
        }
    }
    return !_activeEvents.empty();
}

bool GameEventsCollection::IsHeld(GameEventType type) const {
    const GameEventType blocking = GetCertainEventsType(exclusiveTypes);
    // The exclusive kind that began first is not held: while Fire runs, Virus and Theif wait, but
    // the clock of Fire goes on.
    return blocking != GameEventType::None && blocking != type;
}

} // namespace game
