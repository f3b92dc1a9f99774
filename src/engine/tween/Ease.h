#pragma once

namespace engine::tween {

/// How a tween spreads its change over its time. "In" starts gently, "out" ends gently.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// Makes the back eases go a tenth too far.
inline constexpr float defaultOvershoot = 1.70158f;

/// The progress at the fraction `t` of the time: exactly 0 up to 0, and exactly 1 from 1 on.
float Evaluate(Ease ease, float t, float overshoot = defaultOvershoot);

} // namespace engine::tween
