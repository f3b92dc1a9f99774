#pragma once

#include "engine/physics/Rigidbody.h"
#include "framework/functions/Smoothing.h"
#include "framework/movement/IMoveable.h"

namespace Nerith::Core {

/// Moves and turns a walker's rigid body as its driver steers. There is no run-up: the velocity is
/// set outright in every physics step.
class CharacterMovementModule final : public Component, public IMoveable {
public:
    static void Describe(Type<CharacterMovementModule>& type);

    float CurrentSpeed() const override { return _currentSpeed; }
    float MaxSpeed() const override { return _maxSpeed; }
    float SpeedFactor() const override { return _speedFactor; }
    void SetSpeedFactor(float factor) { _speedFactor = factor; }

    /// The speed is held between 0 and the maximum.
    void SetSpeed(float speed) override;
    void SetSpeed(float speed, float maxSpeed);

    /// Only drivers change the state.
    void SetMovementState(MovementState state) override;
    MovementState GetMovementState() const override { return _movementState; }

    /// The game time of the last change to a state other than running.
    float GetMovementStopTime() const { return movementStopTime; }

    Vector3 MoveDirection() const override { return _moveDirection; }
    void SetMoveDirection(Vector3 direction) override;

    /// Its vertical part is the body's own, so that gravity goes on acting.
    Vector3 GetDesiredVelocity() const override;

    void SetPosition(Vector3 position) override;
    Vector3 GetPosition() const override { return rg->Position(); }

    void UpdateMovement();
    void UpdateRotation();
    void CheckGround();

    /// Turns to face `target` over so many seconds of game time.
    void LookAt(Ref<Node> target, float time);

    /// Turns toward `target` by at most 15 degrees a call, however often it is called.
    void LookAtUpdate(Ref<Node> target);
    void LookAtUpdate(Vector3 target);

    Ref<Node> GetTransform() const { return rg->GetNode(); }
    Ref<Rigidbody> this_rigidbody() const { return rg; }

    Ref<Rigidbody> rg;
    Ref<Node> checkGroundPivot;
    bool canMove = false;
    bool canRotate = false;
    bool useGroundNormalForMovement = false;

    /// Off for a body that calls `UpdateMovement` and `UpdateRotation` itself.
    bool updateMovement = true;
    bool updateRotation = true;

    LayerMask groundLayer;
    float ovelapGroundRadius = 0.5f;

    Event<Vector3> onNewMoveDirection;

private:
    void OnPhysicsStep() override;
    void OnFrame() override;

    /// The move direction laid along the ground.
    Vector3 Heading() const;
    Quaternion FacingToward(Vector3 point) const;

    float _speedFactor = 1;
    float _currentSpeed = 5;
    float _maxSpeed = 5;
    Vector3 _moveDirection;
    MovementState _movementState = MovementState::idle;
    Quaternion _groundAngle; ///< From straight up to the last ground normal.
    Quaternion refRotation = Utilities::restingDerivative;
    float movementStopTime = 0;
};

} // namespace Nerith::Core
