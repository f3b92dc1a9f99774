/*
 * Measures distances, overlaps and casts between convex shapes in the world. A shape is a core (a
 * segment, a triangle or a box) with a radius around it, so the work is done on cores and the
 * radii are taken off afterwards. Cheap closest-point tests come first, and Bullet's general
 * search runs only when they cannot decide. Normals in a `Separation` point from the second shape
 * to the first, and its point lies on the second.
 */
#include "engine/physics/Convex.h"

#include "engine/physics/simulation/BulletMath.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine {
namespace {

/// Points nearer than this to each other give no reliable direction.
constexpr float touchingDistance = 2e-4f;

Vector3 ClosestOnSegment(Vector3 from, Vector3 to, Vector3 point) {
    const Vector3 along = to - from;
    const float squaredLength = SquaredLength(along);
    // A sphere's core has no length, and would divide by zero here.
    return squaredLength > 0 ? Lerp(from, to, glm::dot(point - from, along) / squaredLength) : from;
}

Vector3 ClosestOnTriangle(const std::array<Vector3, 3>& corners, Vector3 point) {
    const Vector3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    const float squaredNormal = SquaredLength(normal);

    Vector3 closest;
    float least = infinity;
    for (std::size_t edge = 0; edge < corners.size(); ++edge) {
        const Vector3 from = corners[edge];
        const Vector3 to = corners[(edge + 1) % corners.size()];
        // The point is on the inner side of this edge, so the edge is passed over. A triangle
        // without area has a zero normal, which fails this test, so its edges are all measured.
        if (glm::dot(glm::cross(to - from, point - from), normal) > 0) {
            continue;
        }
        const Vector3 onEdge = ClosestOnSegment(from, to, point);
        if (SquaredLength(onEdge - point) < least) {
            least = SquaredLength(onEdge - point);
            closest = onEdge;
        }
    }

    // No edge was measured, so the point is straight above or below the face. For corners (0,0,0),
    // (1,0,0) and (0,1,0), the point (0.25,0.25,2) drops to (0.25,0.25,0).
    const bool isOverFace = least == infinity;
    return isOverFace ? point - normal * (glm::dot(point - corners[0], normal) / squaredNormal)
                      : closest;
}

/// The core of a shape as the library takes it, about an origin nearby for the sake of precision.
class BulletCore {
public:
    // A box keeps its place and turn in `_pose`, while other cores have them in their corners and
    // an identity pose. A segment goes in as a triangle with its last corner repeated. `_shape`
    // points into this object, so a copy would point at the original's shape.
    BulletCore(const Convex& convex, Vector3 origin) {
        const auto& points = convex.Points();
        if (convex.GetCore() == Convex::Core::Box) {
            _shape = &_box.emplace(ToBullet(convex.HalfExtents()));
            _pose = ToBullet(points[0] - origin, convex.Rotation());
        } else {
            _shape = &_triangle.emplace(ToBullet(points[0] - origin), ToBullet(points[1] - origin),
                                        ToBullet(points[2] - origin));
        }
        // Bullet's own margin would thicken the core, and roundness is already counted through the
        // radii.
        _shape->setMargin(0);
    }

    bool Distance(const BulletCore& other, btGjkEpaSolver2::sResults& result) const {
        // False also for cores that are apart by no more than `touchingDistance`, whose witness
        // points are too close to give a direction.
        return btGjkEpaSolver2::Distance(_shape, _pose, other._shape, other._pose, {0, 1, 0},
                                         result) &&
               result.distance > touchingDistance;
    }

    /// The normal comes back in the world.
    bool Penetration(const BulletCore& other, btGjkEpaSolver2::sResults& result) const {
        if (!btGjkEpaSolver2::Penetration(_shape, _pose, other._shape, other._pose, {0, 1, 0},
                                          result, false)) {
            return false;
        }
        // The library gives this normal in the first shape's space.
        result.normal = _pose.getBasis() * result.normal;
        return true;
    }

private:
    std::optional<btBoxShape> _box;
    std::optional<btTriangleShape> _triangle;
    btConvexShape* _shape = nullptr;
    btTransform _pose = btTransform::getIdentity();
};

Separation SeparationOfCores(const Convex& first, const Convex& second) {
    const Vector3 origin = first.Center();
    const BulletCore firstCore(first, origin);
    const BulletCore secondCore(second, origin);

    btGjkEpaSolver2::sResults result;
    if (firstCore.Distance(secondCore, result)) {
        const Vector3 apart = FromBullet(result.witnesses[0] - result.witnesses[1]);
        return {result.distance, glm::normalize(apart), origin + FromBullet(result.witnesses[1])};
    }
    if (firstCore.Penetration(secondCore, result)) {
        return {result.distance, FromBullet(result.normal),
                origin + FromBullet(result.witnesses[1])};
    }
    // The cores barely touch, so neither search gave an answer. Callers still get a unit normal
    // and a point on the second core.
    return {0, axis::up, second.ClosestPoint(origin)};
}

} // namespace

Convex Convex::Sphere(Vector3 center, float radius) {
    return Capsule(center, center, radius);
}

Convex Convex::Capsule(Vector3 from, Vector3 to, float radius) {
    Convex capsule;
    // The end is repeated so that code which reads three points, such as `GetBounds`, works for
    // every core.
    capsule._points = {from, to, to};
    capsule._radius = std::abs(radius);
    return capsule;
}

Convex Convex::Box(Vector3 center, Vector3 halfExtents, Quaternion rotation) {
    Convex box;
    box._core = Core::Box;
    box._points = {center, center, center};
    box._halfExtents = glm::abs(halfExtents);
    box._rotation = rotation;
    return box;
}

Convex Convex::Triangle(Vector3 a, Vector3 b, Vector3 c) {
    Convex triangle;
    triangle._core = Core::Triangle;
    triangle._points = {a, b, c};
    return triangle;
}

Vector3 Convex::Center() const {
    // A box holds its centre in each point, so the mean of two gives it back.
    return _core == Core::Triangle ? (_points[0] + _points[1] + _points[2]) / 3.0f
                                   : (_points[0] + _points[1]) / 2.0f;
}

Bounds Convex::GetBounds() const {
    Vector3 reach(_radius);
    if (_core == Core::Box) {
        const glm::mat3 axes = glm::mat3_cast(_rotation);
        for (int side = 0; side < 3; ++side) {
            // Each half extent adds its axis's share to the world axes. A cube with half extents
            // of 1, turned 45 degrees about y, reaches 0.707 + 0.707 = 1.414 along x.
            reach += glm::abs(axes[side]) * _halfExtents[side];
        }
    }

    const Vector3 low = glm::min(_points[0], glm::min(_points[1], _points[2]));
    const Vector3 high = glm::max(_points[0], glm::max(_points[1], _points[2]));
    return {(low + high) * 0.5f, high - low + reach * 2.0f};
}

bool Convex::IsFinite() const {
    // One infinity or NaN among the parts makes the sum non-finite too, so a single test covers
    // them.
    const Vector3 sum = _points[0] + _points[1] + _points[2] + _halfExtents + _radius;
    return engine::IsFinite(sum) && engine::IsFinite(_rotation);
}

bool Convex::IsEmpty() const {
    // A segment without a radius counts as empty whatever its length, but a box that is flat along
    // just one or two axes does not.
    return _core != Core::Triangle && _radius == 0 && _halfExtents == Vector3();
}

Convex Convex::Moved(Vector3 offset) const {
    Convex moved = *this;
    for (Vector3& point : moved._points) {
        point += offset;
    }
    return moved;
}

Convex Convex::Turned(Quaternion turn, Vector3 pivot) const {
    Convex turned = *this;
    for (Vector3& point : turned._points) {
        point = pivot + turn * (point - pivot);
    }
    // Other cores are turned by their points alone.
    if (_core == Core::Box) {
        turned._rotation = turn * _rotation;
    }
    return turned;
}

Convex Convex::Rounded(float radius) const {
    Convex rounded = *this;
    // Never more than the smallest half extent, so that none goes negative. The faces stay in
    // place and only edges and corners are cut: half extents (1, 0.2, 1) with radius 0.5 become
    // (0.8, 0, 0.8) with 0.2 added to the radius.
    const float taken = std::min({radius, _halfExtents.x, _halfExtents.y, _halfExtents.z});
    rounded._halfExtents -= taken;
    rounded._radius += taken;
    return rounded;
}

Vector3 Convex::ClosestOnCore(Vector3 point) const {
    if (_core == Core::Segment) {
        return ClosestOnSegment(_points[0], _points[1], point);
    }
    if (_core == Core::Triangle) {
        return ClosestOnTriangle(_points, point);
    }

    // As a correction to the point, so that one inside comes back to the last bit.
    const Vector3 local = glm::conjugate(_rotation) * (point - _points[0]);
    return point + _rotation * (glm::clamp(local, -_halfExtents, _halfExtents) - local);
}

Vector3 Convex::ClosestPoint(Vector3 point) const {
    const Vector3 onCore = ClosestOnCore(point);
    const float distance = glm::distance(point, onCore);
    // A point within the radius is its own answer, which also keeps a distance of zero out of the
    // division. With radius 1 and a point 4 from the core, the offset is scaled by 1/4.
    return distance <= _radius ? point : onCore + (point - onCore) * (_radius / distance);
}

/// An upright capsule is nearly always nearest at one of its ends, which needs no search: it is so
/// when the rest of the segment leads no closer.
std::optional<Separation> Convex::SeparationAtAnEnd(const Convex& other) const {
    constexpr float slack = 1e-4f;
    if (_core != Core::Segment) {
        return std::nullopt;
    }

    for (int end = 0; end < 2; ++end) {
        const Vector3 closest = other.ClosestOnCore(_points[end]);
        const Vector3 apart = _points[end] - closest;
        const float distance = glm::length(apart);
        // `apart` is the normal of a plane with the other core wholly behind it, so this end is
        // nearest if the other end does not lead back towards that plane. With ends at heights 0.5
        // and 1.5 over a floor at 0, the lower one passes (1 * 0.5) and the upper one fails (-1 *
        // 1.5). The slack lets a capsule lying along a face pass despite rounding.
        if (distance > touchingDistance &&
            glm::dot(_points[1 - end] - _points[end], apart) >= -slack * distance) {
            return Separation{distance, apart / distance, closest};
        }
    }
    return std::nullopt;
}

Separation Convex::SeparationFrom(const Convex& other) const {
    const std::optional<Separation> atAnEnd = SeparationAtAnEnd(other);
    Separation separation = atAnEnd ? *atAnEnd : SeparationOfCores(*this, other);
    // Negative once the rounded shapes overlap: cores 0.5 apart with radii 0.4 and 0.3 give -0.2.
    // The point then moves from the other's core to its surface.
    separation.distance -= _radius + other._radius;
    separation.point += separation.normal * other._radius;
    return separation;
}

bool Convex::Overlaps(const Convex& other) const {
    const float reach = _radius + other._radius;
    // Any two points of the cores within reach prove an overlap, so this rough pair settles many
    // cases. Failing proves nothing, and the exact tests follow.
    const Vector3 onOther = other.ClosestOnCore(Center());
    if (glm::distance(ClosestOnCore(onOther), onOther) <= reach) {
        return true;
    }
    if (const std::optional<Separation> atAnEnd = SeparationAtAnEnd(other)) {
        return atAnEnd->distance <= reach;
    }
    if (const std::optional<Separation> atAnEnd = other.SeparationAtAnEnd(*this)) {
        return atAnEnd->distance <= reach;
    }

    btGjkEpaSolver2::sResults result;
    // No distance means that the cores meet or nearly do, which counts as an overlap.
    return !BulletCore(*this, Center()).Distance(BulletCore(other, Center()), result) ||
           result.distance <= reach;
}

/// Nothing of a convex shape lies before the plane that touches it at its closest point, so the
/// sphere can go straight to that plane, again and again.
std::optional<Impact> Convex::Cast(const Ray& ray, float radius, float maxDistance) const {
    constexpr int maxAdvances = 24;

    // The normal faces back along the ray until a first one can be measured, so a sphere that
    // starts on the core still gets one.
    Impact impact{0, -ray.direction};
    for (int advance = 0; advance < maxAdvances; ++advance) {
        const Vector3 center = ray.PointAt(impact.distance);
        const Vector3 closest = ClosestOnCore(center);
        const float distance = glm::distance(center, closest);
        // Closer than this, the normal from the advance before is kept.
        if (distance > touchingDistance) {
            impact.normal = (center - closest) / distance;
        }

        const float gap = distance - radius - _radius;
        if (gap <= touchingDistance) {
            impact.point = closest + impact.normal * _radius;
            return impact;
        }

        // The share of each step that closes the gap. A gap of 2 at approach 0.5 needs 4 along the
        // ray. Near or below zero the sphere slides past or moves away, so it never hits.
        const float approach = -glm::dot(impact.normal, ray.direction);
        if (approach < touchingDistance || impact.distance + gap / approach > maxDistance) {
            break;
        }
        impact.distance += gap / approach;
    }
    return std::nullopt;
}

bool Convex::IsCloseTo(const Convex& other, float tolerance) const {
    const auto isClose = [tolerance](Vector3 a, Vector3 b) {
        return SquaredLength(a - b) <= tolerance * tolerance;
    };
    // Points are compared in order, so a capsule with its ends swapped is not close. Rotations are
    // compared by the axes they turn, because a quaternion and its negative are the same rotation;
    // two axes settle the third.
    return _core == other._core && std::abs(_radius - other._radius) <= tolerance &&
           std::ranges::equal(_points, other._points, isClose) &&
           isClose(_halfExtents, other._halfExtents) &&
           (_core != Core::Box ||
            (isClose(_rotation * axis::forward, other._rotation * axis::forward) &&
             isClose(_rotation * axis::up, other._rotation * axis::up)));
}

} // namespace engine
