#pragma once

#include "engine/base/Value.h"

#include <memory>
#include <vector>

namespace engine {

/// A smooth function of one number, through keys with slopes. Flat beyond its first and last key.
///
/// In content it is a constant, one of `linear`, `easeIn`, `easeOut` and `easeInOut` (each from 0
/// to 1), or a list of keys: `[time, value]` for a smooth key that does not overshoot, or
/// `[time, value, inSlope, outSlope]`.
///
/// Its keys never change once made, so copies share them: a tween eased by a curve copies no keys.
class AnimationCurve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Key> keys);

    static AnimationCurve Constant(float value);
    static AnimationCurve Linear(float fromTime, float fromValue, float toTime, float toValue);
    static AnimationCurve EaseInOut(float fromTime, float fromValue, float toTime, float toValue);

    static AnimationCurve FromValue(const Value& value);
    Value ToValue() const;

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

    const std::vector<Key>& Keys() const;

private:
    std::shared_ptr<const std::vector<Key>> _keys;
};

} // namespace engine
