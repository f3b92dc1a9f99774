/*
 * Changes the scale of game time at once or through a tween, and keeps the last request, the
 * changed flag and the running tween in one shared state. Both ways pass through
 * CompleteSlowmotion, which acts only while the flag is set.
 */
#include "framework/time/TimeManager.h"

namespace Nerith::Core {

Resettable<TimeManager::State> TimeManager::_state;

void TimeManager::SetTimescale(float timeScale) {
    _state->previousTimeScale = timeScale;
    CompleteSlowmotion();

    // Set after CompleteSlowmotion, which reads the old flag. Were it cleared first, a running
    // tween would go on writing its own scale.
    _state->isTimeScaleChanged = timeScale != 1;
    Time::SetScale(timeScale);
    _state->onTimeScaleChanged(timeScale);
}

void TimeManager::PlaySlowmotion(float endValue, float duration, const AnimationCurve& curve,
                                 Callback<> onComplete) {
    StartSlowmotion(endValue, duration, std::move(onComplete)).SetEase(curve);
}

void TimeManager::PlaySlowmotion(float endValue, float duration, tween::Ease ease,
                                 Callback<> onComplete) {
    StartSlowmotion(endValue, duration, std::move(onComplete)).SetEase(ease);
}

void TimeManager::ClearEvents() {
    // Drops the listeners only; the scale, the flag and a running tween stay.
    _state->onTimeScaleChanged.Clear();
}

tween::Tween TimeManager::StartSlowmotion(float endValue, float duration, Callback<> onComplete) {
    _state->previousTimeScale = endValue;
    Time::SetScale(1);
    _state->isTimeScaleChanged = true;
    _state->onTimeScaleChanged(endValue);
    CompleteSlowmotion();

    if (duration == 0) {
        Time::SetScale(endValue);
        return {};
    }

    const auto finish = [onComplete = std::move(onComplete)] {
        // Ending at 0.3 leaves the flag set, as time still runs at a changed scale; ending at 1
        // clears it.
        if (Time::Scale() == 1) {
            _state->isTimeScaleChanged = false;
        }
        onComplete();
    };
    // Real time keeps the tween from being slowed by the scale that it writes itself.
    _state->SlowmotionTween =
        tween::Number(Time::Scale(), endValue, duration, Callback<float>::Unowned(Time::SetScale))
            .SetRealTime()
            .OnComplete(Callback<>::Unowned(finish));
    return _state->SlowmotionTween;
}

void TimeManager::CompleteSlowmotion() {
    if (_state->isTimeScaleChanged) {
        std::exchange(_state->SlowmotionTween, {}).Complete();
    }
}

} // namespace Nerith::Core
