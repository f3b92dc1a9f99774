/*
 * Keeps a timer that runs up to a random interval and then starts again with a new one, and offers
 * a separate percentage roll.
 */
#include "game/events/GameEventBase.h"

#include "engine/base/Text.h"

namespace game {

void GameEventBase::EventUpgrades::Describe(Type<EventUpgrades>& type) {
    type.Field("upgrades", &EventUpgrades::upgrades);
}

void GameEventBase::EventUpgrades::SetAvailable(bool state) const {
    for (const Ref<Upgrade>& upgrade : upgrades) {
        upgrade->unlocked = state;
    }
}

void GameEventBase::Describe(Type<GameEventBase>& type) {
    type.Field("enabled", &GameEventBase::enabled);
    type.Field("eventTick", &GameEventBase::eventTick);
    type.Field("baseChance", &GameEventBase::baseChance);
}

GameEventBase::GameEventBase(float tickMin, float tickMax, float chance, bool isEnabled)
    : enabled(isEnabled), eventTick(tickMin, tickMax), baseChance(chance) {
    ResetEvent();
    Log::Info("{}", text::Shortest(_currentTick));
}

bool GameEventBase::Roll(float chance) {
    constexpr int certain = 100;
    // The draw is a whole number from 0 to 99, so a chance of 30 wins on 0 to 29, 0 never wins and
    // 100 always does.
    return chance > static_cast<float>(Random::Shared().Range(0, certain));
}

bool GameEventBase::Tick() {
    UpdateEvent();
    if (!EventReady()) {
        return false;
    }
    ResetEvent();
    return true;
}

void GameEventBase::ResetEvent() {
    _currentTick = LerpUnclamped(eventTick.x, eventTick.y, Random::Shared().Fraction());
    _timePassed = 0;
}

void GameEventBase::MoveTimer(float threshold) {
    if (_currentTick - _timePassed < threshold) {
        // Lowering the elapsed time lengthens the wait: with 5 seconds left and a threshold of 10,
        // 15 remain.
        _timePassed -= threshold;
    }
}

} // namespace game
