/*
 * Builds a world-space capsule from a radius, a height and a chosen axis of the node. Setters that
 * change the shape call `Invalidate`.
 */
#include "engine/physics/CapsuleCollider.h"

namespace engine {

SKERRY_REGISTER(CapsuleCollider);

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>();
    type.Field("radius", &CapsuleCollider::_radius);
    type.Field("height", &CapsuleCollider::_height);
    type.Field("center", &CapsuleCollider::_center);
    type.Field("direction", &CapsuleCollider::_direction);
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    Invalidate();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    Invalidate();
}

void CapsuleCollider::SetCenter(Vector3 center) {
    _center = center;
    Invalidate();
}

void CapsuleCollider::SetDirection(Direction direction) {
    _direction = direction;
    Invalidate();
}

std::optional<Convex> CapsuleCollider::WorldShape() const {
    const Node& node = *GetNode();
    const Vector3 scale = glm::abs(node.WorldScale());
    const int along = static_cast<int>(_direction);
    // The radius follows the larger of the two scales across the rod, since the shape stays round.
    // For Y, `along` is 1, so these are Z and X.
    const float radius = _radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);

    Vector3 toEnd;
    // Height includes the round ends: height 2, radius 0.5 and scale 1 leave 0.5. A short rod
    // stops at zero and becomes a sphere.
    toEnd[along] = std::max(_height * scale[along] / 2 - radius, 0.0f);
    toEnd = node.TransformDirection(toEnd);

    const Vector3 center = node.TransformPoint(_center);
    return Convex::Capsule(center - toEnd, center + toEnd, radius);
}

} // namespace engine
