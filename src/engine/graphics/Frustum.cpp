/*
 * Derives view planes from a matrix and tests points and boxes against them.
 */
#include "engine/graphics/Frustum.h"

namespace engine {

Frustum Frustum::FromMatrix(const Matrix4& viewProjection) {
    const Matrix4 rows = glm::transpose(viewProjection);

    Frustum frustum;
    for (int side = 0; side < std::ssize(frustum.planes); ++side) {
        // A point is inside while -w <= x <= w, and likewise for y and z, so sides 0 and 1 are w +
        // x and w - x.
        const Vector4 plane = rows[3] + rows[side / 2] * (side % 2 == 0 ? 1.0f : -1.0f);
        const float length = glm::length(Vector3(plane));
        frustum.planes[side] = {Vector3(plane) / length, plane.w / length};
    }
    return frustum;
}

bool Frustum::Contains(Vector3 point) const {
    return Intersects({point, {}});
}

bool Frustum::Intersects(const Bounds& box) const {
    const Vector3 extents = glm::abs(box.Extents());
    return std::ranges::all_of(planes, [&](const Plane& plane) {
        // The dot product is the box's reach along the normal: a centre 2 behind the plane with a
        // reach of 3 still passes.
        return plane.SignedDistance(box.center) + glm::dot(extents, glm::abs(plane.normal)) >= 0;
    });
}

} // namespace engine
