/*
 * Runs a smooth line through knots and finds places on it by share of length. A Bézier parameter
 * does not advance evenly with distance, so `Distances` tabulates the running length at each step,
 * and `PointAt` searches that table and hands the step it finds to `LocalPointAtStep`. The table
 * is in the node's own space, so moving the node leaves it valid.
 */
#include "engine/curves/BezierCurve.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t stepsPerPiece = 32;

Vector3 CubicBezier(Vector3 from, Vector3 leaving, Vector3 arriving, Vector3 to, float t) {
    const float rest = 1 - t;
    return rest * rest * (rest * from + 3 * t * leaving) + t * t * (3 * rest * arriving + t * to);
}

} // namespace

SKERRY_REGISTER(BezierCurve);

void BezierCurve::Knot::Describe(Type<Knot>& type) {
    type.Field("at", &Knot::at);
    type.Field("handle", &Knot::handle);
}

void BezierCurve::Describe(Type<BezierCurve>& type) {
    type.Field("knots", &BezierCurve::_knots);
}

void BezierCurve::SetKnots(std::vector<Knot> knots) {
    _knots = std::move(knots);
    _distances.clear();
}

Vector3 BezierCurve::PointAt(float t) const {
    if (_knots.empty()) {
        return Position();
    }
    const std::vector<float>& distances = Distances();
    const float distance = Clamp01(t) * distances.back();
    const auto next = std::ranges::upper_bound(distances, distance);
    // No entry is greater at t = 1, with a single knot or on a curve of no length.
    if (next == distances.end()) {
        return GetNode()->TransformPoint(_knots.back().at);
    }

    const auto previous = std::prev(next);
    const auto wholeSteps = static_cast<float>(previous - distances.begin());
    const float step = wholeSteps + InverseLerp(*previous, *next, distance);
    return GetNode()->TransformPoint(LocalPointAtStep(step));
}

Vector3 BezierCurve::DirectionAt(float t) const {
    constexpr float nearby = 0.005f;
    // `PointAt` holds its argument to 0..1, so at an end this measures from one side: at t = 1,
    // between 0.995 and 1.
    return Normalized(PointAt(Clamp01(t) + nearby) - PointAt(Clamp01(t) - nearby));
}

float BezierCurve::ApproximateLength() const {
    float length = 0;
    for (std::size_t step = 1; step < Distances().size(); ++step) {
        const auto end = static_cast<float>(step);
        const Vector3 stride = LocalPointAtStep(end) - LocalPointAtStep(end - 1);
        length += glm::length(TransformVector(GetNode()->WorldMatrix(), stride));
    }
    return length;
}

Vector3 BezierCurve::HandleOf(std::size_t knot) const {
    if (const std::optional<Vector3>& handle = _knots[knot].handle) {
        return *handle;
    }
    const std::size_t before = knot > 0 ? knot - 1 : knot;
    const std::size_t after = std::min(knot + 1, _knots.size() - 1);
    const auto pieces = static_cast<float>(after - before);
    // For knots at x = 0, 3 and 12, the middle handle is 12 / 6 = 2 and the first is 3 / 3 = 1. A
    // single knot would divide by 0.
    return (_knots[after].at - _knots[before].at) / (3 * pieces);
}

Vector3 BezierCurve::LocalPointAtStep(float step) const {
    const float pieces = step / stepsPerPiece;
    // Needs at least two knots. With three, step 40 is piece 1 at 0.25, and the last step, 64, is
    // held to piece 1 at 1.
    const std::size_t piece = std::min(static_cast<std::size_t>(pieces), _knots.size() - 2);

    const Vector3 from = _knots[piece].at;
    const Vector3 to = _knots[piece + 1].at;
    return CubicBezier(from, from + HandleOf(piece), to - HandleOf(piece + 1), to,
                       pieces - static_cast<float>(piece));
}

const std::vector<float>& BezierCurve::Distances() const {
    const std::size_t steps = _knots.empty() ? 0 : (_knots.size() - 1) * stepsPerPiece;
    // Only the size tells whether the table is filled, so changing knots without changing their
    // number must clear it, as `SetKnots` does.
    if (_distances.size() != steps + 1) {
        _distances.assign(1, 0);
        for (std::size_t step = 1; step <= steps; ++step) {
            const auto end = static_cast<float>(step);
            const float stride = glm::distance(LocalPointAtStep(end - 1), LocalPointAtStep(end));
            _distances.push_back(_distances.back() + stride);
        }
    }
    return _distances;
}

} // namespace engine
