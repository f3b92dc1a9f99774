/*
 * Builds a ball in world space from a radius and centre kept in the node's space; both setters
 * call `Invalidate` after a change.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

SKERRY_REGISTER(SphereCollider);

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Base<Collider>();
    type.Field("radius", &SphereCollider::_radius);
    type.Field("center", &SphereCollider::_center);
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    Invalidate();
}

void SphereCollider::SetCenter(Vector3 center) {
    _center = center;
    Invalidate();
}

std::optional<Convex> SphereCollider::WorldShape() const {
    // Mirrored nodes have negative scales, which must not shrink the ball: scales 1, -3, 2 turn
    // radius 0.5 into 1.5.
    const Vector3 scale = glm::abs(GetNode()->WorldScale());
    return Convex::Sphere(GetNode()->TransformPoint(_center),
                          _radius * std::max({scale.x, scale.y, scale.z}));
}

} // namespace engine
