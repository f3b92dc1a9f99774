#pragma once

#include "game/progression/upgrades/Upgrade.h"

namespace game {

/// The clock of a kind of event: it ticks at random intervals, and each tick has a chance of
/// starting one. An authored clock is due at once, unless its owner resets it.
class GameEventBase {
public:
    /// The upgrades that are of use only on a stage that has a certain kind of event.
    struct EventUpgrades {
        static void Describe(Type<EventUpgrades>& type);

        void SetAvailable(bool state) const;

        std::vector<Ref<Upgrade>> upgrades;
    };

    static void Describe(Type<GameEventBase>& type);

    GameEventBase() = default;

    /// Draws its first interval at once.
    GameEventBase(float tickMin, float tickMax, float chance, bool isEnabled);

    /// True in `chance` percent of the calls.
    static bool Roll(float chance);

    /// Counts this frame. When that makes a tick, it draws the next interval and gives true.
    bool Tick();

    void UpdateEvent() { _timePassed += Time::Delta(); }
    bool EventReady() const { return _timePassed >= _currentTick; }
    void ResetEvent();

    /// With less than `threshold` seconds left, waits that much longer.
    void MoveTimer(float threshold);

    float GetTimePassed() const { return _timePassed; }
    float GetCurrentTick() const { return _currentTick; }

    bool enabled = true;
    Vector2 eventTick;    ///< The shortest and the longest interval, in seconds.
    float baseChance = 0; ///< In percent.

protected:
    float _timePassed = 0;
    float _currentTick = 0;
};

} // namespace game
