#pragma once

#include "framework/Prelude.h"

namespace Nerith::Core {

/// One step of a critically damped spring, which nears its target in about `smoothTime` seconds and
/// never passes it. `velocity` is the spring's state, kept by the caller from step to step.
float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                 float maxSpeed = infinity, float deltaTime = Time::Delta());
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                   float maxSpeed = infinity, float deltaTime = Time::Delta());
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                   float maxSpeed = infinity, float deltaTime = Time::Delta());

namespace Utilities {

/// Each angle takes the shorter way round.
Vector3 SmoothDampEulerAngle(Vector3 currentEuler, Vector3 targetEuler, Vector3& refEuler,
                             float smooth);

/// The state of a rotation's spring at rest. A default `Quaternion` is the identity, not this.
inline constexpr Quaternion restingDerivative{0, 0, 0, 0};

Quaternion QuaternionSmoothDamp(Quaternion rot, Quaternion target, Quaternion& deriv, float time);

} // namespace Utilities

} // namespace Nerith::Core
