/*
 * Turns a size and centre set in the node's space into a world-space box. Size times world scale
 * is halved because `Convex::Box` takes half extents: size 2 at scale 3 gives 3.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

SKERRY_REGISTER(BoxCollider);

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>();
    type.Field("size", &BoxCollider::_size);
    type.Field("center", &BoxCollider::_center);
}

void BoxCollider::SetSize(Vector3 size) {
    _size = size;
    Invalidate();
}

void BoxCollider::SetCenter(Vector3 center) {
    _center = center;
    Invalidate();
}

std::optional<Convex> BoxCollider::WorldShape() const {
    const Node& node = *GetNode();
    return Convex::Box(node.TransformPoint(_center), _size * node.WorldScale() * 0.5f,
                       node.Rotation());
}

} // namespace engine
