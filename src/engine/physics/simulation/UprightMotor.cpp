#include "engine/physics/simulation/UprightMotor.h"

#include "engine/physics/Physics.h"
#include "engine/physics/simulation/PhysicsWorld.h"
#include "engine/physics/simulation/TriangleTree.h"

namespace engine {
namespace {

/// Errors smaller than this are left alone, which is what keeps a body at rest perfectly still.
constexpr float slop = 5e-4f;

constexpr float braking = 20; ///< Units a second squared, on the ground with nobody driving.
constexpr float topSpeed = 50;
constexpr float longestStride = 0.2f; ///< Short enough to pass through no wall.
constexpr int maxCorrections = 5;

constexpr float steepestGround = 0.4f;  ///< The least upward part of a normal that carries.
constexpr float flattestWall = 0.3f;    ///< The least sideways part of one that deflects.
constexpr float clingDistance = 0.15f;  ///< How far a walker follows ground that falls away.
constexpr float cornerRounding = 0.35f; ///< Lets a box ride over kerbs as a capsule does.
constexpr float pushAllowance = 0.1f;   ///< How far corrections may take it beyond its travel.

/// A body takes no notice of one that is lighter than this share of its own mass.
constexpr float negligibleMassShare = 0.25f;

bool StandsInTheWay(const Solid& solid, const Body& body) {
    if (solid.body == nullptr) {
        return true;
    }
    if (solid.body->kind == Body::Kind::Free ||
        solid.collider->GetNode()->IsWithin(*body.owner->GetNode())) {
        return false;
    }
    return solid.body->kind == Body::Kind::Kinematic ||
           solid.body->owner->Mass() >= body.owner->Mass() * negligibleMassShare;
}

bool IsLevel(const Convex& triangle) {
    const auto& corners = triangle.Points();
    const Vector3 facing = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    return std::abs(facing.y) > steepestGround * glm::length(facing);
}

/// Whether a body's core has been put right through a floor, whose top is then the only way out.
bool IsSunkIn(const Convex& floor, const Convex& shape, const Separation& apart) {
    return floor.GetCore() == Convex::Core::Triangle && apart.distance <= slop - shape.Radius();
}

Vector3 PushOutOfWall(const Separation& apart, bool mayPushVertically) {
    const Vector3 sideways = Horizontal(apart.normal);
    if (glm::length(sideways) >= flattestWall) {
        return sideways * (-apart.distance / SquaredLength(sideways));
    }

    // Two walkers on one spot, for instance: any way out will do.
    const Vector3 aside = Normalized(sideways) != Vector3() ? Normalized(sideways) : axis::right;
    return (mayPushVertically ? apart.normal : aside) * -apart.distance;
}

} // namespace

void UprightMotor::Step(Body& body, float seconds) {
    Accelerate(body, seconds);

    const Vector3 travel = body.velocity * seconds;
    GatherShapes(body);
    GatherObstacles(body, travel);

    const int strides = std::max(1, CeilToInt(glm::length(travel) / longestStride));
    for (int stride = 0; stride < strides; ++stride) {
        Advance(body, body.velocity * (seconds / static_cast<float>(strides)));
    }
}

void UprightMotor::Accelerate(Body& body, float seconds) {
    if (body.isGrounded && !body.isDriven) {
        const Vector3 slowed = MoveTowards(Horizontal(body.velocity), Vector3(), braking * seconds);
        body.velocity = {slowed.x, body.velocity.y, slowed.z};
    }
    for (const Body::Push& push : body.pushes) {
        body.velocity += push.impulse / body.owner->Mass();
    }
    if (body.owner->UsesGravity() && !body.isGrounded) {
        body.velocity += Physics::gravity * seconds;
    }
    body.velocity = ClampLength(body.velocity, topSpeed);
}

void UprightMotor::GatherShapes(const Body& body) {
    _shapes.clear();
    _extent = {};
    for (const Solid* solid : body.solids) {
        if (solid->IsPlaced() && !solid->isTrigger && !solid->mesh) {
            _shapes.push_back(
                solid->shapeInBody.Turned(body.pose.rotation, {}).Rounded(cornerRounding));
            _extent = _extent.Joined(Extent::Of(_shapes.back()));
            _layer = solid->layer;
        }
    }
}

void UprightMotor::GatherObstacles(const Body& body, Vector3 travel) {
    _obstacles.clear();
    if (_shapes.empty()) {
        return;
    }

    const Extent way = Extent::Around(body.pose.position, body.pose.position + travel);
    Extent reach = Extent{way.min + _extent.min, way.max + _extent.max}.Grown(pushAllowance);
    reach.min.y -= clingDistance;

    for (const Solid* solid : _world.SolidsNear(reach, {_world.LayersMeeting(_layer), {}})) {
        if (!StandsInTheWay(*solid, body)) {
            continue;
        }
        if (solid->mesh) {
            for (const Convex& triangle : solid->mesh->TrianglesNear(reach)) {
                // The edges inside a wall are no ledges.
                _obstacles.push_back({triangle, IsLevel(triangle)});
            }
        } else {
            const bool isWalker = solid->body != nullptr && solid->body->IsSimulated();
            _obstacles.push_back(
                {isWalker ? solid->shape.Rounded(cornerRounding) : solid->shape, !isWalker});
        }
    }
}

void UprightMotor::Advance(Body& body, Vector3 travel) const {
    Vector3& position = body.pose.position;
    const float highestGround = position.y + _extent.min.y + stepHeight;
    const bool isRising = body.velocity.y > 0;
    const float reachDown = body.isGrounded && body.owner->UsesGravity() ? clingDistance : slop;
    position += travel;

    Correction correction = Probe(position, highestGround);
    for (int count = 0; count < maxCorrections && correction.push != Vector3(); ++count) {
        // A body that has sunk takes the seams in the ground for walls, so it rises first.
        if (correction.lift > slop) {
            position.y += correction.lift;
        } else {
            position += correction.push;
            const Vector3 wall = glm::normalize(correction.push);
            body.velocity -= wall * std::min(glm::dot(body.velocity, wall), 0.0f);
        }
        correction = Probe(position, highestGround);
    }

    body.isGrounded = !isRising && correction.lift > -reachDown;
    if (correction.lift > slop || (body.isGrounded && correction.lift < -slop)) {
        position.y += correction.lift;
    }
    if (body.isGrounded) {
        body.velocity.y = 0;
    }
}

UprightMotor::Correction UprightMotor::Probe(Vector3 position, float highestGround) const {
    Correction correction;
    float deepest = -slop;
    for (const Convex& relative : _shapes) {
        const Convex shape = relative.Moved(position);
        for (const Obstacle& obstacle : _obstacles) {
            const Separation apart = shape.SeparationFrom(obstacle.shape);
            if (obstacle.canCarry && IsSunkIn(obstacle.shape, shape, apart)) {
                const float floor = obstacle.shape.ClosestPoint(position).y;
                correction.lift = std::max(correction.lift, floor - position.y - _extent.min.y);
            } else if (obstacle.canCarry && apart.normal.y > steepestGround &&
                       apart.point.y <= highestGround) {
                correction.lift = std::max(correction.lift, -apart.distance / apart.normal.y);
            } else if (apart.distance < deepest) {
                deepest = apart.distance;
                correction.push = PushOutOfWall(apart, obstacle.canCarry);
            }
        }
    }
    return correction;
}

} // namespace engine
