#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <memory>

namespace engine {

struct Body;

enum class ForceMode {
    Force,          ///< Acts for one step, against the mass.
    Acceleration,   ///< Acts for one step, whatever the mass.
    Impulse,        ///< At once, against the mass.
    VelocityChange, ///< At once, whatever the mass.
};

/// Makes the colliders on and below a node one body, of one of three kinds:
///
/// - kinematic: moved only through its node, like a carried item;
/// - upright: a walker or a car, which falls, climbs kerbs and slides along walls, but turns only
///   when told to, and at rest stays exactly where it is;
/// - free: it tumbles, like the limbs of a ragdoll.
///
/// Between steps the node glides from the body's last pose to its present one. Writing the node's
/// pose teleports the body.
class Rigidbody final : public Component {
public:
    static void Describe(Type<Rigidbody>& type);

    Rigidbody();
    ~Rigidbody() override;

    float Mass() const { return _mass; }
    void SetMass(float mass);

    /// Becoming kinematic stops it.
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);
    bool IsUpright() const { return _isUpright; }
    void SetUpright(bool isUpright);
    bool UsesGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);

    /// The share of a free body's speed that it loses in a second.
    float Drag() const { return _drag; }
    float AngularDrag() const { return _angularDrag; }

    /// The pose after the last step or move, which the node trails by less than a step.
    Vector3 Position() const;
    Quaternion Rotation() const;

    /// Teleports the body and its node.
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);

    /// Turns it smoothly, from a physics step or a frame step. `Rotation` gives the result at once.
    void MoveRotation(Quaternion rotation);

    /// A kinematic body has none, and ignores writes.
    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);

    /// In radians a second; only free bodies have one.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);

    /// Whether an upright body stood on something in the last step.
    bool IsGrounded() const;

    /// Forces take effect in the next step, on top of any velocity written before it.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);

    /// Pushes away from `center`, fading to nothing at `radius`; a radius of 0 never fades.
    void AddExplosionForce(float force, Vector3 center, float radius,
                           ForceMode mode = ForceMode::Force);

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

    /// Whether physics moves it, in which case the body is up to date with its node on return.
    bool IsSimulated() const;
    void Reconfigure();
    bool Accept(bool isSound, std::string_view what) const;

    float _mass = 1;
    bool _isKinematic = false;
    bool _isUpright = false;
    bool _useGravity = true;
    float _drag = 0;
    float _angularDrag = 0.05f;
    std::unique_ptr<Body> _body;
};

namespace tween {

/// Turns a body by rotation moves, the shorter way.
Tween Rotate(Ref<Rigidbody> body, Quaternion to, float duration);

} // namespace tween

} // namespace engine
