/*
 * Turns a car's movement vector into wheel steering, wheel roll and body shake. UpdateAnimation
 * takes steering from the vector's sideways part in the car's own space and throttle from its
 * length, hands both to TurnWheelParts, and lets the throttle play or pause the shake. That shake
 * is one endless tween held in truckShaking, which the two enabling methods set up through
 * KeepShaking.
 */
#include "game/vehicles/cars/CarWheelsAndShakeAnimation.h"

#include "engine/animation/BlendShapeTween.h"

namespace game {
namespace {

constexpr float steeringGain = 2;
constexpr float fullBlendWeight = 100;
constexpr float fullLockAngle = 30;
constexpr float wheelDegreesPerSecond = 760;
constexpr float leastShakingDirection = 0.01f;
constexpr float carShakeSeconds = 0.35f;

} // namespace

SKERRY_REGISTER(CarWheelsAndShakeAnimation);

void CarWheelsAndShakeAnimation::Describe(Type<CarWheelsAndShakeAnimation>& type) {
    using Animation = CarWheelsAndShakeAnimation;
    type.Field("carBone", &Animation::carBone);
    type.Field("boneShake", &Animation::boneShake);
    type.Field("carMesh", &Animation::carMesh);
    type.Field("wheelsRightID", &Animation::wheelsRightID);
    type.Field("wheelsLeftID", &Animation::wheelsLeftID);
    type.Field("shakeID", &Animation::shakeID);
    type.Field("frontWheels", &Animation::frontWheels);
    type.Field("rearWheels", &Animation::rearWheels);
}

void CarWheelsAndShakeAnimation::UpdateAnimation(Vector3 moveDirection) {
    // A sideways part of 0.5 already means full lock: doubled, it gives steering 1, hence a blend
    // weight of 100 and front wheels turned by 30 degrees.
    const float steering = steeringGain * GetNode()->InverseTransformDirection(moveDirection).x;
    const float throttle = glm::length(moveDirection);
    if (carMesh) {
        carMesh->SetBlendShapeWeight(steering > 0 ? wheelsRightID : wheelsLeftID,
                                     std::abs(steering) * fullBlendWeight);
    }
    TurnWheelParts(steering, throttle);

    if (throttle > leastShakingDirection) {
        truckShaking.Play();
    } else {
        truckShaking.Pause();
    }
}

void CarWheelsAndShakeAnimation::TurnWheelParts(float steering, float throttle) {
    // At throttle 1, a step of 0.02 s adds 15.2 degrees. Wrapping at 360 keeps the sum from
    // growing.
    _wheelRoll = Repeat(_wheelRoll + throttle * wheelDegreesPerSecond * Time::Delta(), 360);
    for (const Ref<Node>& wheel : frontWheels) {
        wheel->SetLocalEulerAngles({_wheelRoll, Clamp(steering, -1, 1) * fullLockAngle, 0});
    }
    for (const Ref<Node>& wheel : rearWheels) {
        wheel->SetLocalEulerAngles({_wheelRoll, 0, 0});
    }
}

void CarWheelsAndShakeAnimation::EnableShakingBone() {
    KeepShaking(tween::LocalMove(carBone, boneShake, carShakeSeconds));
}

void CarWheelsAndShakeAnimation::EnableShakingBlendShape() {
    if (carMesh) {
        KeepShaking(tween::BlendShapeWeight(carMesh, shakeID, fullBlendWeight, carShakeSeconds));
    } else {
        EnableShakingBone();
    }
}

void CarWheelsAndShakeAnimation::KeepShaking(tween::Tween shake) {
    // The old tween has to end before its handle is overwritten, or nothing here could pause it
    // any more.
    truckShaking.Kill();
    // Relative makes boneShake an offset from the bone's position rather than a place to go to.
    // Yoyo brings it back, so a full swing takes 0.7 s.
    truckShaking = shake.SetRelative()
                       .SetEase(tween::Ease::Linear)
                       .SetLoops(tween::endless, tween::LoopType::Yoyo);
}

} // namespace game
