#include "engine/tween/Ease.h"

#include "engine/base/Math.h"

namespace engine::tween {
namespace {

/// Every family comes as in, out and in-out, in this order, and is defined by its "in" form.
enum class EaseFamily { Sine, Quad, Cubic, Quart, Expo, Circ, Elastic, Back, Bounce };
enum class EaseForm { In, Out, InOut };
constexpr int formsPerFamily = 3;

/// A ball that is dropped and bounces three times, each a quarter as high as the last.
float BouncingFall(float t) {
    constexpr float flightTime = 2.75f; ///< In units of the first fall.
    const float time = t * flightTime;
    if (time < 1) {
        return time * time;
    }
    const float halfBounce = time < 2 ? 0.5f : (time < 2.5f ? 0.25f : 0.125f);
    const float fromPeak = time - (3 - 3 * halfBounce);
    return 1 - halfBounce * halfBounce + fromPeak * fromPeak;
}

float ExponentialRise(float t) {
    constexpr float doublings = 10;
    return std::exp2(doublings * (t - 1));
}

float EaseIn(EaseFamily family, float t, float overshoot) {
    constexpr float elasticPeriod = 0.3f;

    switch (family) {
    case EaseFamily::Sine:
        return 1 - std::cos(t * pi / 2);
    case EaseFamily::Quad:
        return t * t;
    case EaseFamily::Cubic:
        return t * t * t;
    case EaseFamily::Quart:
        return t * t * t * t;
    case EaseFamily::Expo:
        return ExponentialRise(t);
    case EaseFamily::Circ:
        return 1 - std::sqrt(1 - t * t);
    case EaseFamily::Elastic:
        return ExponentialRise(t) * std::cos((t - 1) * 2 * pi / elasticPeriod);
    case EaseFamily::Back:
        return t * t * ((overshoot + 1) * t - overshoot);
    case EaseFamily::Bounce:
        return 1 - BouncingFall(1 - t);
    }
    return t;
}

} // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    if (ease == Ease::Linear || t <= 0 || t >= 1) {
        return Clamp01(t);
    }
    const int position = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<EaseFamily>(position / formsPerFamily);

    switch (static_cast<EaseForm>(position % formsPerFamily)) {
    case EaseForm::In:
        return EaseIn(family, t, overshoot);
    case EaseForm::Out:
        return 1 - EaseIn(family, 1 - t, overshoot);
    case EaseForm::InOut:
        return t < 0.5f ? EaseIn(family, 2 * t, overshoot) / 2
                        : 1 - EaseIn(family, 2 - 2 * t, overshoot) / 2;
    }
    return t;
}

} // namespace engine::tween
