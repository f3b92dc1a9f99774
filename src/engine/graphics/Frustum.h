#pragma once

#include "engine/base/Geometry.h"

#include <array>

namespace engine {

/// The space that a camera sees: six planes that face inwards.
struct Frustum {
    std::array<Plane, 6> planes;

    static Frustum FromMatrix(const Matrix4& viewProjection);

    bool Contains(Vector3 point) const;

    /// False only when the box, which may be flat, lies wholly behind one of the planes.
    bool Intersects(const Bounds& box) const;
};

} // namespace engine
