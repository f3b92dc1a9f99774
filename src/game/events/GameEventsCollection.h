#pragma once

#include "framework/registry/DiNodeExternal.h"
#include "game/events/IGameEvent.h"

#include <array>
#include <span>

namespace game {

/// The events that are running on the stage. Each adds and removes itself.
class GameEventsCollection final : public Component, public IStageService {
public:
    /// The troubles that come one kind at a time.
    static constexpr std::array exclusiveTypes{GameEventType::Fire, GameEventType::Theif,
                                               GameEventType::Virus};

    void AddEvent(Ref<IGameEvent> e);
    void RemoveEvent(Ref<IGameEvent> e);

    /// These three keep the order in which the events were added.
    const GameEventList& GetEvents() const { return _activeEvents; }
    GameEventList GetCertainEvents(std::span<const GameEventType> types) const;
    void GetCertainEvents(std::span<const GameEventType> types, GameEventList& found) const;

    /// The kind that has been running longest: of all, or of these. `None` when none runs.
    GameEventType GetEventType() const;
    GameEventType GetCertainEventsType(std::span<const GameEventType> types) const;

    /// Appends the running kinds that `types` lacks, and gives whether any event runs.
    bool GetAllEventTypesNonAlloc(std::vector<GameEventType>& types) const;

    /// Whether the clock of one of the `exclusiveTypes` has to wait for another of them to end.
    bool IsHeld(GameEventType type) const;

    Event<Ref<IGameEvent>> OnEvent;
    Event<Ref<IGameEvent>> OnEventEnd;
    Event<GameEventType> OnEventTypeStarted;

    /// Raised by any removal that leaves no event of the kind, even if there was none before.
    Event<GameEventType> OnEventTypeEnded;

private:
    GameEventList _activeEvents;
    std::vector<GameEventType> _actveEventTypes;
};

} // namespace game
