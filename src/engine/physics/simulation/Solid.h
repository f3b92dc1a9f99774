#pragma once

#include "engine/physics/simulation/Extent.h"

#include <cstdint>
#include <memory>

struct btDbvtNode;

namespace engine {

class Collider;
class TriangleTree;
struct Body;

/// What the simulation knows of a `Collider`: above all, its shape in the world.
struct Solid {
    explicit Solid(Collider* component) : collider(component) {}

    /// Whether queries find it.
    bool IsPlaced() const { return leaf != nullptr; }

    /// Two meshes never touch.
    bool Overlaps(const Convex& other) const;
    bool Overlaps(const Solid& other) const;

    /// Exact up to a distance of `reach`.
    Separation SeparationFrom(const Solid& other, float reach) const;
    std::optional<Impact> Cast(const Ray& ray, float radius, float maxDistance) const;

    Extent bounds;
    Body* body = nullptr;
    Collider* collider;
    std::uint64_t order = 0;    ///< Ascends as colliders are enabled.
    std::uint64_t placedAt = 0; ///< The world's count of placings, when it last moved.
    int layer = 0;
    bool isTrigger = false;

    bool isEnabled = false;
    bool isStale = false;
    bool needsAttaching = false; ///< Its body, layer or kind may have changed.
    btDbvtNode* leaf = nullptr;

    std::shared_ptr<TriangleTree> mesh; ///< When set, it stands in for the shape.
    Convex shape;
    Convex shapeInBody; ///< Relative to a body that physics moves.
};

} // namespace engine
