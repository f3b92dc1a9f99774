/*
 * Holds the geometry, gradient and timestamp helpers. ClampAngle rests on ComesAfter to order
 * angles round the circle, and LerpGradient on KeyTimes to know where to sample. Both
 * SecondsPassedFromTimestamp overloads end in the same subtraction from GetTimestamp.
 */
#include "framework/functions/Utilities.h"

#include "engine/base/Text.h"
#include "engine/graphics/Camera.h"

#include <numeric>

namespace Nerith::Core::Utilities {

namespace {

constexpr float fullTurn = 360;
constexpr float halfTurn = 180;

/// Whether `later` lies less than half a turn on from `earlier`. Both are in 0..360.
bool ComesAfter(float later, float earlier) {
    // Folding both angles into one half lets a plain comparison work across 0: 10 comes after 350,
    // because they lie in different halves and 10 is less than 170.
    const auto withinHalf = [](float angle) { return angle > halfTurn ? angle - halfTurn : angle; };
    const bool inOtherHalf = (later > halfTurn) != (earlier > halfTurn);
    return inOtherHalf ? withinHalf(later) < withinHalf(earlier)
                       : withinHalf(later) > withinHalf(earlier);
}

std::vector<float> KeyTimes(const Gradient& a, const Gradient& b) {
    std::vector<float> times;
    for (const Gradient* gradient : {&a, &b}) {
        for (const Gradient::Key& key : gradient->keys) {
            times.push_back(key.time);
        }
    }
    // std::unique drops only equal neighbours, so the times must be sorted first.
    std::ranges::sort(times);
    times.erase(std::unique(times.begin(), times.end()), times.end());
    return times;
}

} // namespace

float ClampAngle(float angle, float min, float max) {
    const float low = Repeat(min, fullTurn);
    const float high = Repeat(max, fullTurn);

    float result = Repeat(angle, fullTurn);
    // With a window of -30..30, `low` is 330 and `high` 30. An angle of 300 does not come after
    // 330 and becomes 330; 50 does, but 30 does not come after 50, so the result is 30.
    if (!ComesAfter(result, low)) {
        result = low;
    }
    return ComesAfter(high, result) ? result : high;
}

Vector3 NearestPointOnFiniteLine(Vector3 start, Vector3 end, Vector3 pnt) {
    const Vector3 direction = Normalized(end - start);
    const float along = Clamp(glm::dot(pnt - start, direction), 0, glm::distance(start, end));
    return start + direction * along;
}

Vector3 CenterOfVectors(std::span<const Vector3> vectors) {
    const Vector3 sum = std::accumulate(vectors.begin(), vectors.end(), Vector3(0));
    return vectors.empty() ? sum : sum / static_cast<float>(vectors.size());
}

bool IsInFrustum(Vector3 point, Ref<Camera> cam) {
    return cam->Sees(point);
}

Vector3 GetRandomCircleXZ() {
    const Vector2 point = Random::Shared().InsideUnitCircle();
    return {point.x, 0, point.y};
}

Vector3 ArcLerp(Vector3 arcStart, Vector3 arcEnd, Vector3 axis, float t) {
    // The centre sits opposite `axis` from the midpoint, so a longer `axis` gives a flatter arc.
    const Vector3 center = (arcStart + arcEnd) * 0.5f - axis;
    return center + Slerp(arcStart - center, arcEnd - center, Clamp01(t));
}

Vector3 GetRelativePositionToOrigin(Vector3 originPosition, Quaternion originRotation,
                                    Vector3 targetWorldPosition) {
    // Undoes GetWorldPositionToLocalOrigin: the offset is taken first, then turned back. Scale
    // plays no part.
    return glm::inverse(originRotation) * (targetWorldPosition - originPosition);
}

Vector3 GetWorldPositionToLocalOrigin(Vector3 originPosition, Quaternion originRotation,
                                      Vector3 targetLocalPosition) {
    return originPosition + originRotation * targetLocalPosition;
}

Gradient LerpGradient(const Gradient& a, const Gradient& b, float t, bool noAlpha, bool noColor) {
    Gradient blend;
    if (noAlpha && noColor) {
        return blend;
    }
    for (const float time : KeyTimes(a, b)) {
        // Both gradients are sampled at each time, so a key that only one of them has still blends
        // with the other's colour there.
        blend.keys.push_back({time, Lerp(a.Evaluate(time), b.Evaluate(time), t)});
    }
    return blend;
}

double GetTimestamp() {
    return std::chrono::duration<double>(Time::UtcNow().time_since_epoch()).count();
}

float SecondsPassedFromTimestamp(double timestamp) {
    // The subtraction is done in double. A float near today's timestamps moves in steps of 128
    // seconds.
    return static_cast<float>(GetTimestamp() - timestamp);
}

float SecondsPassedFromTimestamp(std::string_view timestamp) {
    const std::optional<double> seconds = text::ParseDouble(timestamp);
    return seconds ? SecondsPassedFromTimestamp(*seconds) : -1;
}

} // namespace Nerith::Core::Utilities
