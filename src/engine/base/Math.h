#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

/// Space is left-handed: x right, y up, z forward. Angles are degrees unless a name says otherwise.
namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat; ///< The identity by default.
using Matrix4 = glm::mat4;    ///< The identity by default.

inline constexpr float pi = std::numbers::pi_v<float>;
inline constexpr float degreesToRadians = pi / 180;
inline constexpr float radiansToDegrees = 180 / pi;
inline constexpr float infinity = std::numeric_limits<float>::infinity();

namespace axis {
inline constexpr Vector3 right{1, 0, 0};
inline constexpr Vector3 up{0, 1, 0};
inline constexpr Vector3 forward{0, 0, 1};
} // namespace axis

// Numbers

/// Unlike `std::clamp`, this is defined when the limits cross: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : (value > high ? high : value);
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0, 1);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

constexpr float Lerp(float from, float to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

inline Vector2 Lerp(Vector2 from, Vector2 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

inline Vector3 Lerp(Vector3 from, Vector3 to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, held to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

/// 0 up to `from`, 1 from `to` on, and an S-curve between them.
float SmoothStep(float from, float to, float value);

float MoveTowards(float current, float target, float maxStep);

/// Floor modulo: the result lies in [0, length).
float Repeat(float value, float length);
float PingPong(float value, float length);

/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

/// -1 for negative numbers, else 1.
float Sign(float value);
bool Approximately(float a, float b);

/// These saturate, and give 0 for what is not a number. Halves round to even.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int TruncateToInt(double value);

// Vectors. Dot and cross products, lengths and distances are glm's.

/// Length 1, or zero for a vector too short to have a direction.
Vector2 Normalized(Vector2 vector);
Vector3 Normalized(Vector3 vector);

inline float SquaredLength(Vector3 vector) {
    return glm::dot(vector, vector);
}

/// The vector with its height dropped.
inline Vector3 Horizontal(Vector3 vector) {
    return {vector.x, 0, vector.z};
}

Vector2 ClampLength(Vector2 vector, float maxLength);
Vector3 ClampLength(Vector3 vector, float maxLength);
Vector2 MoveTowards(Vector2 current, Vector2 target, float maxStep);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep);
Vector3 Project(Vector3 vector, Vector3 onto);
Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal);

/// Turns the direction evenly while blending the length.
Vector3 Slerp(Vector3 from, Vector3 to, float t);

/// 0 when either vector is zero.
float Angle(Vector3 from, Vector3 to);
float SignedAngle(Vector3 from, Vector3 to, Vector3 around);

/// Whether two points are less than 1e-5 apart.
bool Approximately(Vector3 a, Vector3 b);
bool IsFinite(Vector3 vector);

// Rotations

/// Turns about z, then x, then y. Positive x pitches down; positive y turns from +z toward +x.
Quaternion FromEuler(Vector3 angles);
Quaternion FromYaw(float angle);

/// Each angle in [0, 360). Feeding the result to `FromEuler` and back changes nothing.
Vector3 ToEuler(Quaternion rotation);

Quaternion AngleAxis(float angle, Vector3 around);

/// Points +z along `forward`. The identity for a zero vector; valid also straight along `up`.
Quaternion LookRotation(Vector3 forward, Vector3 up = axis::up);
Quaternion FromToRotation(Vector3 from, Vector3 to);

/// Both take the shorter way, with `t` held to 0..1.
Quaternion Lerp(Quaternion from, Quaternion to, float t);
Quaternion Slerp(Quaternion from, Quaternion to, float t);

Quaternion RotateTowards(Quaternion current, Quaternion target, float maxAngle);
float Angle(Quaternion from, Quaternion to);

/// Length 1; the identity for a quaternion that is zero or not finite.
Quaternion Normalized(Quaternion rotation);
bool IsFinite(Quaternion rotation);

// Matrices

/// Scales, then rotates, then moves.
Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale);

inline Vector3 TransformPoint(const Matrix4& matrix, Vector3 point) {
    return matrix[0] * point.x + matrix[1] * point.y + matrix[2] * point.z + matrix[3];
}

inline Vector3 TransformVector(const Matrix4& matrix, Vector3 vector) {
    return matrix[0] * vector.x + matrix[1] * vector.y + matrix[2] * vector.z;
}

} // namespace engine
