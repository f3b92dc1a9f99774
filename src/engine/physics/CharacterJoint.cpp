/*
 * Keeps the two sockets that a limb's joint holds together, and registers the joint with the
 * world's free bodies while it is enabled. The connected socket is worked out from the node's pose
 * at that moment, so the joint must be in its rest pose then.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/physics/simulation/PhysicsWorld.h"

namespace engine {

SKERRY_REGISTER(CharacterJoint);

void CharacterJoint::Describe(Type<CharacterJoint>& type) {
    type.Field("connectedBody", &CharacterJoint::_connectedBody);
    type.Field("anchor", &CharacterJoint::_anchor);
    type.Field("axis", &CharacterJoint::_axis);
    type.Field("swingLimit", &CharacterJoint::_swingLimit);
    type.Field("twistLimit", &CharacterJoint::_twistLimit);
}

void CharacterJoint::SetConnectedBody(Ref<Rigidbody> body) {
    _connectedBody = body;
    TakeRestPose();
    Service<PhysicsWorld>().GetFreeBodies().InvalidateJoints();
}

CharacterJoint::Socket CharacterJoint::OwnSocket() const {
    return {_anchor, FromToRotation(axis::right, _axis)};
}

void CharacterJoint::OnEnable() {
    // An empty optional means no pose was taken yet, while one holding a null body means a joint
    // fixed to the world. Enabling again with the same body keeps the old rest pose.
    if (!_restsAgainst || *_restsAgainst != _connectedBody) {
        TakeRestPose();
    }
    Service<PhysicsWorld>().GetFreeBodies().Add(*this);
}

void CharacterJoint::OnDisable() {
    Service<PhysicsWorld>().GetFreeBodies().Remove(*this);
}

void CharacterJoint::TakeRestPose() {
    _restsAgainst = _connectedBody;
    _connectedSocket = {GetNode()->TransformPoint(_anchor),
                        GetNode()->Rotation() * OwnSocket().rotation};
    if (_connectedBody) {
        const Node& holder = *_connectedBody->GetNode();
        _connectedSocket = {holder.InverseTransformPoint(_connectedSocket.point),
                            glm::conjugate(holder.Rotation()) * _connectedSocket.rotation};
    }
}

} // namespace engine
