#pragma once

#include "engine/base/Color.h"

#include <vector>

namespace engine {

/// Colours blended along 0..1. In content it is one colour, or a list of `[time, colour]`.
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };

    std::vector<Key> keys; ///< By ascending time.

    /// White for a gradient without keys.
    Color Evaluate(float time) const;
};

} // namespace engine
