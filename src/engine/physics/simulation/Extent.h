#pragma once

#include "engine/physics/Convex.h"

namespace engine {

/// An axis-aligned box by its corners: the form in which it is quickest to test.
struct Extent {
    Vector3 min{infinity};
    Vector3 max{-infinity};

    static Extent Around(Vector3 a, Vector3 b) { return {glm::min(a, b), glm::max(a, b)}; }

    static Extent Of(const Convex& shape) {
        const Bounds bounds = shape.GetBounds();
        return {bounds.Min(), bounds.Max()};
    }

    Extent Grown(float margin) const { return {min - margin, max + margin}; }

    Extent Joined(const Extent& other) const {
        return {glm::min(min, other.min), glm::max(max, other.max)};
    }

    bool Intersects(const Extent& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z &&
               max.z >= other.min.z && min.y <= other.max.y && max.y >= other.min.y;
    }
};

} // namespace engine
