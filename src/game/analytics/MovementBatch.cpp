/*
 * Gathers changes into a running total that leaves in one of two ways: Add hands it back when the
 * place changes, and TakeIfDue does so once no change has come for sendTime. An amount of 0 marks
 * an empty batch. The free functions write a finished total to the log or send it as an analytics
 * event.
 */
#include "game/analytics/MovementBatch.h"

#include "engine/types/Record.h"
#include "sdk/core/ZorvanKit.h"

namespace game {

std::optional<MovementBatch::Total> MovementBatch::Add(int amount, int before,
                                                       std::string_view place) {
    std::optional<Total> closed;
    if (_total.amount != 0 && _total.place != place) {
        closed = std::exchange(_total, {});
    }

    _deadline = Time::Now() + sendTime;
    // Only the first change sets the start: 5 on top of 100, then 3 from the same place, gives
    // amount 8 and start 100.
    if (_total.amount == 0) {
        _total.start = before;
    }
    _total.amount = TruncateToInt(static_cast<double>(_total.amount) + amount);
    _total.place = place;
    return closed;
}

std::optional<MovementBatch::Total> MovementBatch::TakeIfDue() {
    if (_deadline < Time::Now() && _total.amount > 0) {
        return std::exchange(_total, {});
    }
    return std::nullopt;
}

void LogMovement(Movement movement, std::string_view what, const MovementBatch::Total& total) {
    Log::Info("{} tracked: {}, {}, {}, {}", EnumName(movement), what, total.amount, total.start,
              total.place);
}

void TrackResourceMovement(Movement movement, const std::string& resource,
                           const MovementBatch::Total& total) {
    const ResourceLoggingData record{.movement = std::string(EnumName(movement)),
                                     .resource = resource,
                                     .amount = total.amount,
                                     .amount_total = total.start,
                                     .source = total.place};
    ZorvanKit::trackEvent("resource_movement", ToJson(record));
}

} // namespace game
