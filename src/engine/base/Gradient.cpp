/*
 * Finds a gradient's colour at a time by binary search, blending the keys around it.
 */
#include "engine/base/Gradient.h"

#include <algorithm>

namespace engine {

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) {
        return Color::white;
    }
    // The first key later than `time`, so of keys that share a time the last wins.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) {
        return keys.front().color;
    }
    if (next == keys.end()) {
        return keys.back().color;
    }
    const Key& previous = *std::prev(next);
    return Lerp(previous.color, next->color, InverseLerp(previous.time, next->time, time));
}

} // namespace engine
