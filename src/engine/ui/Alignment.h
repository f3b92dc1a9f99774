#pragma once

#include "engine/base/Math.h"

namespace engine {

/// Where text, or the children of a layout group, lie in their rectangle.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// The share of the spare room that lies to the left, and above.
constexpr Vector2 SpareShare(Alignment alignment) {
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    return {0.5f * static_cast<float>(column), 0.5f * static_cast<float>(row)};
}

} // namespace engine
