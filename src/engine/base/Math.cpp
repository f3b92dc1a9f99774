/*
 * Scalar, vector and rotation helpers with fallbacks for input that has no direction or no range.
 * A vector too short to point anywhere normalises to zero, and the functions that build rotations
 * test for that zero before they use it. Callers give and get angles in degrees; the trigonometry
 * inside is in radians. Euler angles turn about z first, then x, then y, and `ToEuler` must undo
 * exactly the order that `FromEuler` builds.
 */
#include "engine/base/Math.h"

namespace engine {
namespace {

constexpr float fullTurn = 360;
constexpr float halfTurn = 180;

/// Below this length a vector has no direction, and two points are one.
constexpr float tinyLength = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector vector) {
    // A NaN length fails the comparison as well, so it too gives zero.
    const float length = glm::length(vector);
    return length > tinyLength ? vector / length : Vector(0);
}

template <class Vector>
Vector Shortened(Vector vector, float maxLength) {
    // The test against 0 matters when `maxLength` is negative: a zero vector would then divide by
    // zero.
    const float length = glm::length(vector);
    return length > maxLength && length > 0 ? vector * (maxLength / length) : vector;
}

template <class Vector>
Vector SteppedTowards(Vector current, Vector target, float maxStep) {
    const float distance = glm::distance(current, target);
    if (distance == 0 || distance <= maxStep) {
        return target;
    }
    return current + (target - current) / distance * maxStep;
}

/// Some direction at right angles to a unit vector; up, if the vector is level.
Vector3 AnyPerpendicular(Vector3 direction) {
    // Projecting up along a nearly vertical direction would leave almost nothing to normalise, so
    // right takes over from here.
    constexpr float steep = 0.9f;
    const Vector3 candidate = std::abs(direction.y) < steep ? axis::up : axis::right;
    return Normalized(ProjectOnPlane(candidate, direction));
}

/// The axis about which one unit vector turns into another by the shortest way.
Vector3 TurningAxis(Vector3 from, Vector3 to) {
    // Parallel vectors have a zero cross product. For opposite ones any perpendicular axis will do
    // for the half turn; for equal ones the angle is 0 and the axis has no effect.
    const Vector3 normal = Normalized(glm::cross(from, to));
    return normal != Vector3(0) ? normal : AnyPerpendicular(from);
}

/// Degrees in [0, 360). Rounding noise around 0 must not read as 359.99997.
float ToEulerDegrees(double radians) {
    constexpr double noise = 1e-4;
    const double degrees = radians * halfTurn / std::numbers::pi;
    if (std::abs(degrees) < noise) {
        return 0;
    }
    // `atan2` gives angles from -180 to 180, so -90 becomes 270.
    return static_cast<float>(degrees < 0 ? degrees + fullTurn : degrees);
}

} // namespace

float InverseLerp(float from, float to, float value) {
    // The range may run downwards: 4 between 10 and 0 gives -6 / -10 = 0.6.
    return from != to ? Clamp01((value - from) / (to - from)) : 0;
}

float SmoothStep(float from, float to, float value) {
    // Equal edges leave no slope, so the curve becomes a plain step.
    if (from == to) {
        return value < from ? 0 : 1;
    }
    const float t = InverseLerp(from, to, value);
    return t * t * (3 - 2 * t);
}

float MoveTowards(float current, float target, float maxStep) {
    if (std::abs(target - current) <= maxStep) {
        return target;
    }
    return current + Sign(target - current) * maxStep;
}

float Repeat(float value, float length) {
    if (length <= 0) {
        return 0;
    }
    // `fmod` keeps the sign of `value`: for -1 and a length of 5 it gives -1, wrapped to 4. Adding
    // `length` to a tiny negative remainder can round to `length` itself, which the last test
    // turns into 0.
    const float remainder = std::fmod(value, length);
    const float wrapped = remainder < 0 ? remainder + length : remainder;
    return wrapped > 0 && wrapped < length ? wrapped : 0;
}

float PingPong(float value, float length) {
    // For 7 and a length of 5, `Repeat` over 10 gives 7, and 5 - |7 - 5| = 3: two steps back from
    // the far end.
    return length - std::abs(Repeat(value, 2 * length) - length);
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and
    // becomes -20. An exact half turn stays at 180.
    const float turn = Repeat(to - from, fullTurn);
    return turn > halfTurn ? turn - fullTurn : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float Sign(float value) {
    return value < 0 ? -1 : 1;
}

bool Approximately(float a, float b) {
    constexpr float relativeError = 1e-6f;
    // The tolerance shrinks with the values, so nothing but 0 is close to 0. The equality test
    // lets through two zeros and equal infinities, whose difference is NaN.
    return a == b || std::abs(a - b) < relativeError * std::max(std::abs(a), std::abs(b));
}

int RoundToInt(double value) {
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Casting NaN or a number out of range to `int` is undefined, so both are dealt with before
    // the cast.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}

Vector2 Normalized(Vector2 vector) {
    return UnitOrZero(vector);
}

Vector3 Normalized(Vector3 vector) {
    return UnitOrZero(vector);
}

Vector2 ClampLength(Vector2 vector, float maxLength) {
    return Shortened(vector, maxLength);
}

Vector3 ClampLength(Vector3 vector, float maxLength) {
    return Shortened(vector, maxLength);
}

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxStep) {
    return SteppedTowards(current, target, maxStep);
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxStep) {
    return SteppedTowards(current, target, maxStep);
}

Vector3 Project(Vector3 vector, Vector3 onto) {
    const Vector3 direction = Normalized(onto);
    return direction * glm::dot(vector, direction);
}

Vector3 ProjectOnPlane(Vector3 vector, Vector3 normal) {
    return vector - Project(vector, normal);
}

Vector3 Slerp(Vector3 from, Vector3 to, float t) {
    const Vector3 start = Normalized(from);
    const Vector3 end = Normalized(to);
    if (start == Vector3(0) || end == Vector3(0)) {
        return Lerp(from, to, t);
    }
    const Quaternion turn = AngleAxis(Angle(start, end) * Clamp01(t), TurningAxis(start, end));
    // Direction and length blend apart: halfway between lengths 2 and 4 the result is 3 long,
    // wherever it points.
    return turn * start * Lerp(glm::length(from), glm::length(to), t);
}

float Angle(Vector3 from, Vector3 to) {
    // Both values carry the product of the two lengths, which `atan2` cancels, so the vectors need
    // not be of length 1.
    const float sine = glm::length(glm::cross(from, to));
    const float cosine = glm::dot(from, to);
    return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine) * radiansToDegrees;
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 around) {
    // `Sign` gives 1 for 0, so exactly opposite vectors read as 180, never -180.
    return Angle(from, to) * Sign(glm::dot(around, glm::cross(from, to)));
}

bool Approximately(Vector3 a, Vector3 b) {
    return SquaredLength(a - b) < tinyLength * tinyLength;
}

bool IsFinite(Vector3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

Quaternion FromEuler(Vector3 angles) {
    const Vector3 radians = angles * degreesToRadians;
    return glm::angleAxis(radians.y, axis::up) * glm::angleAxis(radians.x, axis::right) *
           glm::angleAxis(radians.z, axis::forward);
}

Quaternion FromYaw(float angle) {
    return glm::angleAxis(angle * degreesToRadians, axis::up);
}

Vector3 ToEuler(Quaternion rotation) {
    constexpr double gimbalLock = 1e-5;

    const glm::dmat3 basis = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 right = basis[0];
    const glm::dvec3 up = basis[1];
    const glm::dvec3 forward = basis[2];

    const double level = std::hypot(forward.x, forward.z);
    // `level` is not negative, so pitch stays within 90 degrees of level. Angles of (100, 0, 0)
    // come back as (80, 180, 180), the same rotation.
    const float pitch = ToEulerDegrees(std::atan2(-forward.y, level));
    if (level < gimbalLock) {
        // Straight up or down, yaw and roll are one turn: it is all given to the yaw.
        return {pitch, ToEulerDegrees(std::atan2(-right.z, right.x)), 0};
    }
    return {pitch, ToEulerDegrees(std::atan2(forward.x, forward.z)),
            ToEulerDegrees(std::atan2(right.y, up.y))};
}

Quaternion AngleAxis(float angle, Vector3 around) {
    const Vector3 direction = Normalized(around);
    if (direction == Vector3(0)) {
        return {};
    }
    return glm::angleAxis(angle * degreesToRadians, direction);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0)) {
        return {};
    }
    const Vector3 x = Normalized(glm::cross(Normalized(up), z));
    // `up` is missing or runs along `forward`, so it cannot settle the roll; the shortest turn is
    // used instead.
    if (x == Vector3(0)) {
        return FromToRotation(axis::forward, z);
    }
    return Normalized(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    return AngleAxis(Angle(from, to), TurningAxis(Normalized(from), Normalized(to)));
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    // A quaternion and its negative are the same rotation; flipping the sign blends along the
    // shorter way.
    const Quaternion nearer = glm::dot(from, to) < 0 ? -to : to;
    return Normalized(LerpUnclamped(from, nearer, Clamp01(t)));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return Normalized(glm::slerp(from, to, Clamp01(t)));
}

Quaternion RotateTowards(Quaternion current, Quaternion target, float maxAngle) {
    const float angle = Angle(current, target);
    // The test for 0 avoids dividing by it when `maxAngle` is negative. A limit of 30 on a turn of
    // 90 gives a third of the way.
    return angle == 0 || angle <= maxAngle ? target : Slerp(current, target, maxAngle / angle);
}

float Angle(Quaternion from, Quaternion to) {
    constexpr float noise = 1e-6f;
    const Quaternion turn = glm::conjugate(from) * to;
    const float sine = glm::length(Vector3(turn.x, turn.y, turn.z));
    // The parts hold the sine and cosine of half the angle, hence the doubling. Dropping the sign
    // of `w` picks the shorter way: a turn of 270 reads as 90.
    return sine < noise ? 0 : 2 * std::atan2(sine, std::abs(turn.w)) * radiansToDegrees;
}

Quaternion Normalized(Quaternion rotation) {
    const float length = glm::length(rotation);
    // Zero, infinite and NaN lengths all fail this test.
    return length > 0 && std::isfinite(length) ? rotation / length : Quaternion();
}

bool IsFinite(Quaternion rotation) {
    return std::isfinite(rotation.w) && IsFinite(Vector3(rotation.x, rotation.y, rotation.z));
}

Matrix4 ComposeMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 basis = glm::mat3_cast(rotation);
    // Scaling the columns applies scale before rotation, with position last. `rotation` must be of
    // length 1, or the basis is distorted.
    return {Vector4(basis[0] * scale.x, 0), Vector4(basis[1] * scale.y, 0),
            Vector4(basis[2] * scale.z, 0), Vector4(position, 1)};
}

} // namespace engine
