/*
 * Turns a steering direction into velocity and rotation for a rigid body. Drivers set direction,
 * speed and state; the physics step then sets the velocity and the frame turns the body, each
 * unless its update flag is off. Both use `Heading`, which depends on the tilt that `CheckGround`
 * last stored.
 */
#include "framework/movement/CharacterMovementModule.h"

#include "engine/physics/Physics.h"

namespace Nerith::Core {

SKERRY_REGISTER(CharacterMovementModule);

void CharacterMovementModule::Describe(Type<CharacterMovementModule>& type) {
    type.Field("rg", &CharacterMovementModule::rg).Required();
    type.Field("checkGroundPivot", &CharacterMovementModule::checkGroundPivot);
    type.Field("canMove", &CharacterMovementModule::canMove);
    type.Field("canRotate", &CharacterMovementModule::canRotate);
    type.Field("useGroundNormalForMovement", &CharacterMovementModule::useGroundNormalForMovement);
    type.Field("updateMovement", &CharacterMovementModule::updateMovement);
    type.Field("updateRotation", &CharacterMovementModule::updateRotation);
    type.Field("groundLayer", &CharacterMovementModule::groundLayer);
    type.Field("_speedFactor", &CharacterMovementModule::_speedFactor);
    type.Field("_currentSpeed", &CharacterMovementModule::_currentSpeed);
    type.Field("_maxSpeed", &CharacterMovementModule::_maxSpeed);
    type.Field("ovelapGroundRadius", &CharacterMovementModule::ovelapGroundRadius);
    type.Operation("SetSpeed", Overload<float>(&CharacterMovementModule::SetSpeed));
    type.Operation("SetMoveDirection", &CharacterMovementModule::SetMoveDirection);
    type.Operation("SetPosition", &CharacterMovementModule::SetPosition);
}

void CharacterMovementModule::SetSpeed(float speed) {
    SetSpeed(speed, _maxSpeed);
}

void CharacterMovementModule::SetSpeed(float speed, float maxSpeed) {
    // The new maximum applies at once: a speed of 8 with a maximum of 6 gives 6. The event below
    // is raised even if the speed stays the same.
    _currentSpeed = Clamp(speed, 0, maxSpeed);
    _maxSpeed = maxSpeed;
    onSpeedChanged(_currentSpeed);
}

void CharacterMovementModule::SetMovementState(MovementState state) {
    // Setting the same state again raises no event and does not restart the stop time.
    if (state == _movementState) {
        return;
    }

    _movementState = state;
    onMovementStateChanged(state);
    // Reads the field, not the argument, as a listener may have changed the state again. Listeners
    // still see the old stop time.
    if (_movementState != MovementState::running) {
        movementStopTime = Time::Now();
    }
}

void CharacterMovementModule::SetMoveDirection(Vector3 direction) {
    _moveDirection = direction;
    onNewMoveDirection(direction);
}

Vector3 CharacterMovementModule::GetDesiredVelocity() const {
    // The direction is not normalised, so its length scales the speed: length 0.5 at speed 5 and
    // factor 1 gives 2.5.
    const Vector3 velocity = Heading() * _currentSpeed * _speedFactor;
    return {velocity.x, rg->Velocity().y, velocity.z};
}

void CharacterMovementModule::SetPosition(Vector3 position) {
    rg->SetPosition(position);
}

void CharacterMovementModule::UpdateMovement() {
    CheckGround();
    // When this is off the body keeps the velocity it has; it is not stopped.
    if (canMove) {
        rg->SetVelocity(GetDesiredVelocity());
    }
}

void CharacterMovementModule::UpdateRotation() {
    constexpr float turnSmoothTime = 0.1f;

    const Vector3 heading = Heading();
    // Without a heading there is nothing to face, so the body keeps its rotation.
    if (canRotate && !Approximately(heading, Vector3())) {
        rg->MoveRotation(Utilities::QuaternionSmoothDamp(rg->Rotation(), LookRotation(heading),
                                                         refRotation, turnSmoothTime));
    }
}

void CharacterMovementModule::CheckGround() {
    constexpr float probeLength = 3;
    if (!useGroundNormalForMovement) {
        return;
    }

    // Starts one unit above the body so as not to begin inside the floor, and so reaches two units
    // below it. A miss keeps the last tilt.
    const Ray probe{rg->Position() + axis::up, -axis::up};
    if (const std::optional<RaycastHit> hit = Physics::Raycast(probe, probeLength, groundLayer)) {
        _groundAngle = FromToRotation(axis::up, hit->normal);
    }
}

void CharacterMovementModule::LookAt(Ref<Node> target, float time) {
    // The target's position is read once, so a target that moves is not followed. `canRotate` is
    // not asked here.
    tween::Rotate(rg, FacingToward(target->Position()), time);
}

void CharacterMovementModule::LookAtUpdate(Ref<Node> target) {
    LookAtUpdate(target->Position());
}

void CharacterMovementModule::LookAtUpdate(Vector3 target) {
    constexpr float turnPerCall = 15;
    if (canRotate) {
        // A turn of 40 degrees takes three calls: 15, 15 and 10.
        rg->MoveRotation(RotateTowards(rg->Rotation(), FacingToward(target), turnPerCall));
    }
}

void CharacterMovementModule::OnPhysicsStep() {
    if (updateMovement) {
        UpdateMovement();
    }
}

void CharacterMovementModule::OnFrame() {
    if (updateRotation) {
        UpdateRotation();
    }
}

Vector3 CharacterMovementModule::Heading() const {
    const Vector3 level = Horizontal(_moveDirection);
    // Flattened first and tilted after; the other way round would take the slope out again.
    return useGroundNormalForMovement ? _groundAngle * level : level;
}

Quaternion CharacterMovementModule::FacingToward(Vector3 point) const {
    // Flattened so that a target higher or lower than the body does not make it lean.
    return LookRotation(Horizontal(Normalized(point - rg->Position())));
}

} // namespace Nerith::Core
