#pragma once

#include "engine/physics/Physics.h"
#include "framework/functions/Smoothing.h"
#include "framework/movement/IMoveable.h"
#include "game/Prelude.h"

namespace game {

/// Moves a car's body the way that its driver asks. It has no steps: the car calls it from its own.
class CarMovementModule final : public Component, public IMoveable {
public:
    static void Describe(Type<CarMovementModule>& type);

    void UpdateMovement() { rg->SetVelocity(GetDesiredVelocity()); }
    void UpdateRotation();

    float CurrentSpeed() const override { return _currentSpeed; }
    float MaxSpeed() const override { return _maxSpeed; }
    float SpeedFactor() const override { return _speedFactor; }
    void SetSpeedFactor(float factor) { _speedFactor = factor; }
    void SetSpeed(float speed) override { _currentSpeed = _maxSpeed = speed; }

    void SetMovementState(MovementState state) override { _movementState = state; }
    MovementState GetMovementState() const override { return _movementState; }

    Vector3 MoveDirection() const override { return _moveDirection; }
    void SetMoveDirection(Vector3 direction) override { _moveDirection = direction; }
    Vector3 GetDesiredVelocity() const override;

    void SetPosition(Vector3 position) override { rg->SetPosition(position); }
    Vector3 GetPosition() const override { return rg->Position(); }
    Ref<Node> GetTransform() const { return rg->GetNode(); }

    bool IsGrounded() const { return true; }
    float GetMovementStopTime() const { return 0; }

private:
    void ProbeGround();
    void TurnSimply();
    void Steer();
    void TiltWithGround();

    Ref<Rigidbody> rg;
    float _speedFactor = 1;
    float _currentSpeed = 5;
    float _maxSpeed = 5;

    /// It drives only where it faces, and needs time to turn the wheel.
    bool _steering = false;
    float _steeringMaxDelta = 3;         ///< Degrees a physics step.
    float _steeringAccelerationTime = 1; ///< Seconds.

    bool useGroundNormalForMovement = false;
    LayerMask groundLayer;

    /// What tilts with the slope while it steers.
    Ref<Node> groundNormalTargetWithSteering;

    Vector3 _moveDirection;
    MovementState _movementState = MovementState::idle;
    float _steeringValue = 0; ///< Degrees a physics step.
    Quaternion _groundAngle;

    Quaternion refRotation = Utilities::restingDerivative;
    Quaternion refNormalRotation = Utilities::restingDerivative;
    float refSteering = 0;
};

} // namespace game
