#pragma once

#include "game/events/IGameEvent.h"

#include <span>

namespace game {

/// What starts one kind of event on a stage, as the remote tuning sees it.
class IGameEventController {
public:
    virtual ~IGameEventController() = default;

    /// Switches its clock on or off.
    virtual void SetEventState(bool enabled) = 0;

    /// Sets the clock's range of seconds and its chance. The current wait is not drawn again.
    virtual void SetEventSettings(Vector2 tick, float chance,
                                  std::span<const Value> parameters) = 0;

    virtual GameEventType GetEventType() const = 0;
};

} // namespace game
