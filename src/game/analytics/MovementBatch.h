#pragma once

#include "game/resources/ResourceLoggingData.h"

#include <optional>

namespace game {

/// Changes of one direction, added up so that a burst of them makes one analytics event.
class MovementBatch {
public:
    struct Total {
        int amount = 0;
        int start = 0; ///< What there was before the first change.
        std::string place;
    };

    /// Seconds of game time without a change, after which a batch is due.
    static constexpr float sendTime = 3;

    /// Gives the batch so far when the change comes from another place, and begins a new one.
    std::optional<Total> Add(int amount, int before, std::string_view place);

    /// Gives the batch, and empties it, once it is due.
    std::optional<Total> TakeIfDue();

private:
    Total _total;
    float _deadline = infinity;
};

using Movement = ResourceLoggingData::Movement;

void LogMovement(Movement movement, std::string_view what, const MovementBatch::Total& total);
void TrackResourceMovement(Movement movement, const std::string& resource,
                           const MovementBatch::Total& total);

} // namespace game
