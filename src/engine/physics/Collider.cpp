/*
 * Ties a collider to the solid that stands for it in the physics world, and answers geometric
 * questions from the current shape. `WorldShape` is asked first, and the triangles serve only when
 * it gives nothing.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/simulation/PhysicsWorld.h"

namespace engine {

void Collider::Describe(Type<Collider>& type) {
    // Ahead of the game's components, whose creation steps may already ask questions.
    type.Priority(PhysicsWorld::priority);
    type.Field("isTrigger", &Collider::_isTrigger);
}

Collider::Collider() : _solid(std::make_unique<Solid>(this)) {}

// Defaulted here because the header only declares `Solid`, and `unique_ptr` needs the whole type
// to delete it.
Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger) {
    _isTrigger = isTrigger;
    OnHierarchyChanged();
}

Ref<Rigidbody> Collider::AttachedBody() const {
    return FindInParents<Rigidbody>();
}

Bounds Collider::GetBounds() const {
    if (const std::optional<Convex> shape = WorldShape()) {
        return shape->GetBounds();
    }

    std::vector<Vector3> corners;
    AppendTriangles(corners);
    // Starting at a corner keeps the world's origin out of the bounds. Without triangles, they
    // have no size and lie at the node's position.
    Bounds bounds{corners.empty() ? Position() : corners.front(), {}};
    for (const Vector3& corner : corners) {
        bounds.Encapsulate(corner);
    }
    return bounds;
}

Vector3 Collider::ClosestPoint(Vector3 point) const {
    if (const std::optional<Convex> shape = WorldShape()) {
        return shape->ClosestPoint(point);
    }

    std::vector<Vector3> corners;
    AppendTriangles(corners);
    Vector3 closest = corners.empty() ? Position() : corners.front();
    // Each triangle takes three corners, so `AppendTriangles` must add them in threes.
    for (std::size_t first = 0; first < corners.size(); first += 3) {
        const Vector3 candidate =
            Convex::Triangle(corners[first], corners[first + 1], corners[first + 2])
                .ClosestPoint(point);
        if (SquaredLength(candidate - point) < SquaredLength(closest - point)) {
            closest = candidate;
        }
    }
    return closest;
}

void Collider::AppendTriangles(std::vector<Vector3>&) const {}

void Collider::Invalidate() {
    if (_solid->isEnabled) {
        Service<PhysicsWorld>().MarkStale(*_solid);
    }
}

void Collider::OnEnable() {
    Service<PhysicsWorld>().Add(*_solid);
}

void Collider::OnDisable() {
    Service<PhysicsWorld>().Remove(*_solid);
}

void Collider::OnTransformChanged() {
    Invalidate();
}

void Collider::OnHierarchyChanged() {
    // Set even while the solid is disabled, when `Invalidate` does nothing.
    _solid->needsAttaching = true;
    Invalidate();
}

} // namespace engine
