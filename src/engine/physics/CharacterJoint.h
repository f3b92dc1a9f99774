#pragma once

#include "engine/physics/Rigidbody.h"

namespace engine {

/// Hangs the free body on its node from another, as a limb hangs from a shoulder: it swings within
/// a cone and twists a little. The pose it has when first enabled or connected is its rest pose.
class CharacterJoint final : public Component {
public:
    /// A point and its axes, in the space of a node.
    struct Socket {
        Vector3 point;
        Quaternion rotation;
    };

    static void Describe(Type<CharacterJoint>& type);

    /// With none, the joint is fixed to the world.
    Ref<Rigidbody> ConnectedBody() const { return _connectedBody; }
    void SetConnectedBody(Ref<Rigidbody> body);

    /// On its own node, and on the connected body's. The limb runs along their x axes.
    Socket OwnSocket() const;
    const Socket& ConnectedSocket() const { return _connectedSocket; }

    float SwingLimit() const { return _swingLimit; }
    float TwistLimit() const { return _twistLimit; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void TakeRestPose();

    Ref<Rigidbody> _connectedBody;
    Vector3 _anchor;
    Vector3 _axis = axis::up; ///< Along the limb.
    float _swingLimit = 40;
    float _twistLimit = 20;
    Socket _connectedSocket;
    std::optional<Ref<Rigidbody>> _restsAgainst; ///< The body that the socket was placed on.
};

} // namespace engine
