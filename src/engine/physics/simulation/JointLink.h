#pragma once

#include "engine/physics/CharacterJoint.h"
#include "engine/physics/simulation/Tumbler.h"

namespace engine {

/// A `CharacterJoint` in the library's world.
class JointLink {
public:
    /// Without a free body for a `holder`, the limb hangs from a peg.
    JointLink(btDynamicsWorld& dynamics, CharacterJoint& joint, Tumbler& limb, Tumbler* holder);
    ~JointLink();

    /// Keeps the peg on a connected body that the game moves.
    void FollowHolder();

private:
    btDynamicsWorld& _dynamics;
    Ref<Rigidbody> _pegCarrier;
    btRigidBody _peg{0, nullptr, nullptr};
    std::unique_ptr<btConeTwistConstraint> _constraint;
};

} // namespace engine
