/*
 * Eases values toward a target with one shared spring step. The SmoothDamp overloads all run
 * SpringStep, while the angle and quaternion versions run the float overload on each component
 * with its own part of the velocity. That velocity is updated in place, so the caller must pass
 * the same variable at every step.
 */
#include "framework/functions/Smoothing.h"

namespace Nerith::Core {

namespace {

constexpr float shortestSmoothTime = 0.0001f;
constexpr float shortestQuaternion = 0.00001f;

/// Close to exp(-x), and cheaper.
float SpringDecay(float x) {
    return 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
}

float LimitChange(float change, float limit) {
    return Clamp(change, -limit, limit);
}

template <class Vector>
Vector LimitChange(Vector change, float limit) {
    const float length = glm::length(change);
    return length > limit ? change * (limit / length) : change;
}

bool Overshot(float current, float target, float result) {
    return (target - current > 0) == (result > target);
}

template <class Vector>
bool Overshot(Vector current, Vector target, Vector result) {
    // A vector has passed the target once it lies beyond the plane through it that faces the
    // starting point.
    return glm::dot(target - current, result - target) > 0;
}

template <class T>
T SpringStep(T current, T target, T& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // The lower bound keeps `omega` finite when the smooth time is 0.
    const float time = std::max(shortestSmoothTime, smoothTime);
    const float omega = 2 / time;
    const float decay = SpringDecay(omega * deltaTime);

    // Limiting the distance limits the speed: at 10 units a second over 0.5 seconds, the spring
    // sees at most 5 units.
    const T change = LimitChange(current - target, maxSpeed * time);
    const T push = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * push) * decay;
    // From rest at 0 toward 10, with a smooth time of 1 and a step of 0.1, `decay` is about 0.819,
    // `change` -10 and `push` -2, so the result is 10 - 12 * 0.819, about 0.17.
    const T result = (current - change) + (change + push) * decay;

    if (Overshot(current, target, result)) {
        velocity = T(0);
        return target;
    }
    return result;
}

} // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    return SpringStep(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                   float maxSpeed, float deltaTime) {
    return SpringStep(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                   float maxSpeed, float deltaTime) {
    return SpringStep(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 Utilities::SmoothDampEulerAngle(Vector3 currentEuler, Vector3 targetEuler,
                                        Vector3& refEuler, float smooth) {
    Vector3 result = currentEuler;
    for (int index = 0; index < Vector3::length(); ++index) {
        const float angle = currentEuler[index];
        // The goal may leave 0..360: from 350 to 10 it becomes 370, so the spring climbs 20
        // degrees instead of falling 340.
        const float goal = angle + DeltaAngle(angle, targetEuler[index]);
        result[index] = SmoothDamp(angle, goal, refEuler[index], smooth);
    }
    return result;
}

Quaternion Utilities::QuaternionSmoothDamp(Quaternion rot, Quaternion target, Quaternion& deriv,
                                           float time) {
    if (Time::Delta() <= 0) {
        return rot;
    }
    // A quaternion and its negative are the same rotation; flipping the sign picks the shorter
    // way.
    if (glm::dot(rot, target) <= 0) {
        target = -target;
    }

    Quaternion result = rot;
    for (int index = 0; index < Quaternion::length(); ++index) {
        result[index] = SmoothDamp(rot[index], target[index], deriv[index], time);
    }

    const float length = glm::length(result);
    if (length <= shortestQuaternion) {
        return {0, 0, 0, 0};
    }
    result /= length;

    // Only the part of the velocity along the unit sphere turns anything.
    deriv -= result * glm::dot(deriv, result);
    return result;
}

} // namespace Nerith::Core
