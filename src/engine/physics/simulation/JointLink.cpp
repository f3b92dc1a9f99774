/*
 * Ties a limb to its holder, or to a massless peg, with a Bullet cone-twist constraint that lasts
 * as long as the link. Both tumblers have to outlive the link, since the constraint refers to
 * their rigid bodies.
 */
#include "engine/physics/simulation/JointLink.h"

namespace engine {
namespace {

btTransform FrameOf(const CharacterJoint::Socket& socket, Vector3 scale, Vector3 centerOfMass) {
    // Bullet measures from the centre of mass: a point at 1, scaled by 2, with the centre at 0.5,
    // comes to 1.5.
    return ToBullet(socket.point * scale - centerOfMass, socket.rotation);
}

} // namespace

JointLink::JointLink(btDynamicsWorld& dynamics, CharacterJoint& joint, Tumbler& limb,
                     Tumbler* holder)
    : _dynamics(dynamics) {
    const Ref<Rigidbody> connected = joint.ConnectedBody();
    _pegCarrier = holder == nullptr ? connected : nullptr;

    const btTransform onLimb =
        FrameOf(joint.OwnSocket(), joint.GetNode()->WorldScale(), limb.CenterOfMass());
    const btTransform onHolder = FrameOf(
        joint.ConnectedSocket(), connected ? connected->GetNode()->WorldScale() : Vector3(1),
        holder != nullptr ? holder->CenterOfMass() : Vector3());
    _constraint = std::make_unique<btConeTwistConstraint>(
        limb.Rigid(), holder != nullptr ? holder->Rigid() : _peg, onLimb, onHolder);

    const float swing = joint.SwingLimit() * degreesToRadians;
    _constraint->setLimit(swing, swing, joint.TwistLimit() * degreesToRadians);
    // The `true` turns off collisions between the two linked bodies.
    _dynamics.addConstraint(_constraint.get(), true);
    limb.Rigid().activate();
}

JointLink::~JointLink() {
    _constraint->getRigidBodyA().activate();
    _dynamics.removeConstraint(_constraint.get());
}

void JointLink::FollowHolder() {
    if (!_pegCarrier) {
        return;
    }
    const btTransform pose = ToBullet(_pegCarrier->Position(), _pegCarrier->Rotation());
    // The limb is woken only when the peg has moved, so that it can sleep under a resting holder.
    if (!(pose == _peg.getCenterOfMassTransform())) {
        _peg.setCenterOfMassTransform(pose);
        _constraint->getRigidBodyA().activate();
    }
}

} // namespace engine
