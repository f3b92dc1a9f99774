#pragma once

#include "engine/base/Random.h"
#include "sim/autoplay/Planner.h"

namespace sim {

/// Plays as someone who does not pay much attention: now and then does what a careful player
/// would, and otherwise pays for whatever is near, picks up what nobody wants, wanders off, and
/// for minutes at a time lets fires, thieves and deliveries be.
class CarelessPlanner {
public:
    explicit CarelessPlanner(std::uint64_t seed) : _dice(seed) {}

    std::optional<Errand> Choose();

    /// Whether to tap somewhere for no reason, now.
    bool WantsToFidget();

    engine::Random& Dice() { return _dice; }

private:
    using Choice = std::optional<Errand>;

    void ChangeMood();

    Choice PayAtRandom();
    Choice FetchAtRandom();
    Choice FeedAtRandom();
    Choice Wander();

    template <class T>
    const T& Pick(const std::vector<T>& among) {
        return among[_dice.Range(0, static_cast<int>(among.size()))];
    }

    engine::Random _dice;
    bool _heedsEvents = true;
    float _moodEndTime = 0;
    float _nextFidgetTime = 0;
};

} // namespace sim
