#pragma once

#include "engine/base/Math.h"

#include <optional>

namespace engine {

/// An axis-aligned box.
struct Bounds {
    Vector3 center;
    Vector3 size;

    static Bounds FromCorners(Vector3 min, Vector3 max);

    Vector3 Extents() const { return size * 0.5f; }
    Vector3 Min() const { return center - Extents(); }
    Vector3 Max() const { return center + Extents(); }

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(Vector3 point) const;

    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);

    /// The axis-aligned box around this one's transformed corners.
    Bounds Transformed(const Matrix4& matrix) const;
};

/// A rectangle from its lower left corner.
struct Rect {
    Vector2 position;
    Vector2 size;

    static Rect FromCorners(Vector2 min, Vector2 max) { return {min, max - min}; }

    Vector2 Min() const { return position; }
    Vector2 Max() const { return position + size; }
    Vector2 Center() const { return position + size * 0.5f; }

    bool Contains(Vector2 point) const;
    bool Overlaps(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction = axis::forward; ///< Of length 1.

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

/// The points p for which dot(normal, p) + offset is 0.
struct Plane {
    Vector3 normal = axis::up;
    float offset = 0;

    static Plane Through(Vector3 point, Vector3 normal);

    /// Positive on the side that the normal points to.
    float SignedDistance(Vector3 point) const { return glm::dot(normal, point) + offset; }

    /// How far along the ray it meets the plane; nothing when parallel or pointing away.
    std::optional<float> Raycast(const Ray& ray) const;
};

} // namespace engine
