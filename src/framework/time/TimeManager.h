#pragma once

#include "framework/Prelude.h"

namespace Nerith::Core {

/// Sets how fast game time runs, at once or gradually.
class TimeManager {
public:
    /// Completes a running slow motion first.
    static void SetTimescale(float timeScale);

    /// Eases the scale from 1 to `endValue` over `duration` seconds of real time. With a duration
    /// of 0 the scale is set at once, and `onComplete` is not called.
    static void PlaySlowmotion(float endValue, float duration, const AnimationCurve& curve,
                               Callback<> onComplete = {});
    static void PlaySlowmotion(float endValue, float duration, tween::Ease ease,
                               Callback<> onComplete = {});

    /// Raised with the new scale, or the one that a slow motion is heading for.
    static Event<float>& onTimeScaleChanged() { return _state->onTimeScaleChanged; }
    static void ClearEvents();

    static bool isTimeScaleChanged() { return _state->isTimeScaleChanged; }

    /// The scale that was asked for last.
    static float previousTimeScale() { return _state->previousTimeScale; }

private:
    struct State {
        Event<float> onTimeScaleChanged;
        bool isTimeScaleChanged = false;
        float previousTimeScale = 0;
        tween::Tween SlowmotionTween;
    };

    static tween::Tween StartSlowmotion(float endValue, float duration, Callback<> onComplete);
    static void CompleteSlowmotion();

    static Resettable<State> _state;
};

} // namespace Nerith::Core
