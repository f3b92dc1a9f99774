/*
 * Turns a move direction into velocity and rotation for a rigid body. Without steering, the body
 * is smoothed straight towards the direction; with it, a limit in degrees per step grows while the
 * car is off course. A probed slope can tilt the result in either mode. The smoothing and the
 * steering limit carry state from one call to the next, so rotation belongs in the physics step.
 */
#include "game/vehicles/cars/CarMovementModule.h"

namespace game {
namespace {

constexpr float leastTurningDirection = 0.015f;
constexpr float groundProbeLength = 3;
constexpr float turnSmoothSeconds = 0.1f;
constexpr float straightEnoughAngle = 5;
constexpr float wheelReturnSeconds = 0.2f;

} // namespace

SKERRY_REGISTER(CarMovementModule);

void CarMovementModule::Describe(Type<CarMovementModule>& type) {
    using Module = CarMovementModule;
    type.Field("rg", &Module::rg).Required();
    type.Field("_speedFactor", &Module::_speedFactor);
    type.Field("_currentSpeed", &Module::_currentSpeed);
    type.Field("_maxSpeed", &Module::_maxSpeed);
    type.Field("_steering", &Module::_steering);
    type.Field("_steeringMaxDelta", &Module::_steeringMaxDelta);
    type.Field("_steeringAccelerationTime", &Module::_steeringAccelerationTime);
    type.Field("useGroundNormalForMovement", &Module::useGroundNormalForMovement);
    type.Field("groundLayer", &Module::groundLayer);
    type.Field("groundNormalTargetWithSteering", &Module::groundNormalTargetWithSteering);
}

// A steering car moves along its facing, so it can't slide sideways. The direction's length scales
// the speed: a level 0.5 at speed 5 and factor 1 gives 2.5. The body's vertical velocity is passed
// on, so falling isn't cancelled.
Vector3 CarMovementModule::GetDesiredVelocity() const {
    const Vector3 heading =
        _steering ? rg->Rotation() * axis::forward * glm::length(_moveDirection) : _moveDirection;
    return Horizontal(heading) * _currentSpeed * _speedFactor + axis::up * rg->Velocity().y;
}

void CarMovementModule::UpdateRotation() {
    // Nearly zero gives no heading to look along, so the car keeps its rotation.
    if (glm::length(_moveDirection) <= leastTurningDirection) {
        return;
    }

    if (useGroundNormalForMovement) {
        ProbeGround();
    }
    if (_steering) {
        Steer();
    } else {
        TurnSimply();
    }
}

void CarMovementModule::ProbeGround() {
    // Starts one unit above the body's position and so reaches two below it. When nothing is hit,
    // the last slope stays in use.
    const Ray down{rg->Position() + axis::up, -axis::up};
    if (const auto ground = Physics::Raycast(down, groundProbeLength, groundLayer)) {
        _groundAngle = FromToRotation(axis::up, ground->normal);
    }
}

void CarMovementModule::TurnSimply() {
    const Quaternion target = LookRotation(_groundAngle * Horizontal(_moveDirection));
    rg->MoveRotation(
        Utilities::QuaternionSmoothDamp(rg->Rotation(), target, refRotation, turnSmoothSeconds));
}

void CarMovementModule::Steer() {
    const Quaternion target = LookRotation(Horizontal(_moveDirection));
    const float angle = Angle(target, rg->Rotation());
    if (angle > straightEnoughAngle) {
        // At 90 degrees off, with an acceleration time of 1 and a step of 0.02 seconds, each step
        // adds 1.8: the limit is 1.8, then 3, where the default maximum caps it.
        _steeringValue += angle / _steeringAccelerationTime * Time::PhysicsStep();
        _steeringValue = Clamp(_steeringValue, 0, _steeringMaxDelta);
    } else {
        _steeringValue = SmoothDamp(_steeringValue, 0, refSteering, wheelReturnSeconds);
    }

    if (useGroundNormalForMovement && groundNormalTargetWithSteering) {
        TiltWithGround();
    }
    rg->MoveRotation(RotateTowards(rg->Rotation(), target, _steeringValue));
}

// Only this node leans with the slope; the body itself is steered towards a level heading.
void CarMovementModule::TiltWithGround() {
    Node& tilted = *groundNormalTargetWithSteering;
    const Quaternion target = LookRotation(_groundAngle * (rg->Rotation() * axis::forward));
    tilted.SetRotation(Utilities::QuaternionSmoothDamp(tilted.Rotation(), target, refNormalRotation,
                                                       turnSmoothSeconds));
}

} // namespace game
