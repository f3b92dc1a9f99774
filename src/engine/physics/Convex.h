#pragma once

#include "engine/base/Geometry.h"

#include <array>
#include <optional>

namespace engine {

/// How two shapes stand to each other where they are nearest.
struct Separation {
    float distance = infinity; ///< Negative when they overlap.
    Vector3 normal = axis::up; ///< The way that takes the first away from the second.
    Vector3 point;             ///< On the second.
};

/// Where a moving sphere first touches a shape.
struct Impact {
    float distance = 0; ///< 0 when it touches from the start.
    Vector3 normal;
    Vector3 point;
};

/// A convex shape in the world: every point within a radius of a segment, a box or a triangle.
class Convex {
public:
    enum class Core { Segment, Box, Triangle };

    static Convex Sphere(Vector3 center, float radius);
    static Convex Capsule(Vector3 from, Vector3 to, float radius);
    static Convex Box(Vector3 center, Vector3 halfExtents, Quaternion rotation);
    static Convex Triangle(Vector3 a, Vector3 b, Vector3 c);

    Core GetCore() const { return _core; }
    float Radius() const { return _radius; }
    Vector3 Center() const;

    /// The ends of a segment, or the corners of a triangle.
    const std::array<Vector3, 3>& Points() const { return _points; }

    /// Of a box.
    Vector3 HalfExtents() const { return _halfExtents; }
    Quaternion Rotation() const { return _rotation; }

    Bounds GetBounds() const;
    bool IsFinite() const;

    /// Whether it has shrunk to nothing.
    bool IsEmpty() const;

    Convex Moved(Vector3 offset) const;
    Convex Turned(Quaternion turn, Vector3 pivot) const;

    /// A box of the same size with its edges rounded off. Other shapes stay as they are.
    Convex Rounded(float radius) const;

    /// A point inside is itself.
    Vector3 ClosestPoint(Vector3 point) const;
    Separation SeparationFrom(const Convex& other) const;
    bool Overlaps(const Convex& other) const;

    /// Sends a sphere along `ray`; one of radius 0 is the ray itself.
    std::optional<Impact> Cast(const Ray& ray, float radius, float maxDistance) const;

    /// Whether no point of it lies further than about `tolerance` from where it does in `other`.
    bool IsCloseTo(const Convex& other, float tolerance) const;
    bool operator==(const Convex&) const = default;

private:
    Vector3 ClosestOnCore(Vector3 point) const;
    std::optional<Separation> SeparationAtAnEnd(const Convex& other) const;

    Core _core = Core::Segment;
    float _radius = 0;
    std::array<Vector3, 3> _points; ///< For a box, each is its centre.
    Vector3 _halfExtents;
    Quaternion _rotation;
};

} // namespace engine
