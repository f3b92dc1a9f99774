/*
 * Simulates a free body as a Bullet rigid body whose compound shape is built from the body's
 * convex solids. TakeFrom() carries poses, velocities and pushes in before a step, and GiveTo()
 * carries the result back. Bullet places a body by its center of mass and the engine by its node,
 * so both convert by way of _centerOfMass.
 */
#include "engine/physics/simulation/Tumbler.h"

#include "engine/physics/simulation/PhysicsWorld.h"

namespace engine {
namespace {

// Bullet multiplies the frictions of two touching objects, so against a StandIn, whose friction is
// 1, the contact gets 0.8.
constexpr float tumblingFriction = 0.8f;
constexpr float rollingFriction = 0.02f;
// Both the speed and the spin must stay below their limits before Bullet lets the body sleep.
constexpr float sleepingSpeed = 0.15f;
constexpr float sleepingSpin = 0.6f;

/// Stands in for the size of a body that has no solid collider.
constexpr float shapelessRadius = 0.1f;

} // namespace

Tumbler::Tumbler(btDynamicsWorld& dynamics, Body& body, const PhysicsWorld& world)
    : _dynamics(dynamics) {
    // This fills _shape, from which the inertia is calculated below.
    const int layer = BuildShape(body);
    if (_pieces.empty()) {
        _pieces.push_back(std::make_unique<btSphereShape>(shapelessRadius));
        _shape.addChildShape(btTransform::getIdentity(), _pieces.back().get());
    } else {
        _layersMet = world.LayersMeeting(layer);
    }

    const Rigidbody& owner = *body.owner;
    btVector3 inertia;
    _shape.calculateLocalInertia(owner.Mass(), inertia);
    _rigid = std::make_unique<btRigidBody>(owner.Mass(), nullptr, &_shape, inertia);
    _rigid->setDamping(owner.Drag(), owner.AngularDrag());
    _rigid->setFriction(tumblingFriction);
    _rigid->setRollingFriction(rollingFriction);
    _rigid->setSpinningFriction(rollingFriction);
    _rigid->setSleepingThresholds(sleepingSpeed, sleepingSpin);
    if (!owner.UsesGravity()) {
        // This has to precede addRigidBody(), which otherwise gives the body the world's gravity.
        _rigid->setFlags(_rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    }

    // The new rigid body starts at the origin, so the next TakeFrom() must copy the pose and
    // velocities.
    body.isDisturbed = true;
    _dynamics.addRigidBody(_rigid.get(), static_cast<int>(1U << layer),
                           static_cast<int>(_layersMet.bits));
}

Tumbler::~Tumbler() {
    // The world holds a plain pointer, so the body leaves it before the members are destroyed.
    _dynamics.removeRigidBody(_rigid.get());
}

/// Gives the layer that the body collides on.
int Tumbler::BuildShape(const Body& body) {
    int layer = 0;
    Extent extent;
    std::vector<Convex> shapes;
    for (const Solid* solid : body.solids) {
        if (solid->IsPlaced() && !solid->isTrigger && !solid->mesh) {
            shapes.push_back(solid->shapeInBody);
            extent = extent.Joined(Extent::Of(solid->shapeInBody));
            // With several solids, the last one that qualifies decides the layer.
            layer = solid->layer;
        }
    }

    // The middle of the joined bounds: a height from 0 to 1 puts the center at 0.5.
    _centerOfMass = shapes.empty() ? Vector3() : (extent.min + extent.max) / 2.0f;
    for (const Convex& shape : shapes) {
        _pieces.push_back(MakeBulletShape(shape));
        // Bullet takes a shape's origin for its center of mass, so the pieces are shifted to put
        // the center there.
        _shape.addChildShape(BulletPoseOf(shape.Moved(-_centerOfMass)), _pieces.back().get());
    }
    return layer;
}

void Tumbler::TakeFrom(const Body& body) {
    if (body.isDisturbed) {
        const Vector3 center = body.pose.position + body.pose.rotation * _centerOfMass;
        _rigid->setCenterOfMassTransform(ToBullet(center, body.pose.rotation));
        _rigid->setLinearVelocity(ToBullet(body.velocity));
        _rigid->setAngularVelocity(ToBullet(body.angularVelocity));
        _rigid->activate();
    }

    // Pushes come after the velocities, which would otherwise overwrite them.
    for (const Body::Push& push : body.pushes) {
        const btVector3 center = _rigid->getCenterOfMassPosition();
        // The offset is taken from the center; a push without a point gets zero and causes no
        // spin.
        _rigid->applyImpulse(ToBullet(push.impulse),
                             (push.point ? ToBullet(*push.point) : center) - center);
        _rigid->activate();
    }
}

void Tumbler::GiveTo(Body& body) const {
    const btTransform& pose = _rigid->getCenterOfMassTransform();
    // A sleeping body keeps its pose exactly, with no rounding from the conversion there and back.
    if (IsAwake()) {
        body.pose = {FromBullet(pose * ToBullet(-_centerOfMass)), FromBullet(pose.getRotation())};
    }
    body.velocity = FromBullet(_rigid->getLinearVelocity());
    body.angularVelocity = FromBullet(_rigid->getAngularVelocity());
}

Extent Tumbler::Reach(float seconds) const {
    btVector3 low;
    btVector3 high;
    _rigid->getAabb(low, high);
    // The bounds grow on all sides by the distance covered: 10 units a second for 0.02 seconds
    // adds 0.2.
    return Extent{FromBullet(low), FromBullet(high)}.Grown(_rigid->getLinearVelocity().length() *
                                                           seconds);
}

} // namespace engine
