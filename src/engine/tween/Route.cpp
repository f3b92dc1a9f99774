/*
 * Measures a path through points so that it can be followed by distance. The constructor walks the
 * route in small steps and records the length so far at each. PointAt searches that table and
 * passes a fractional step to PointAtStep, which finds the leg and interpolates.
 */
#include "engine/tween/Route.h"

#include <glm/gtx/spline.hpp>

#include <algorithm>

namespace engine::tween {
namespace {

// More steps follow a curve's length more closely, at the cost of a longer table.
constexpr std::size_t stepsPerCurvedLeg = 24;

} // namespace

Route::Route(RecycledVector<Vector3> points, PathType type)
    : _points(std::move(points)),
      _type(type),
      _stepsPerLeg(type == PathType::CatmullRom ? stepsPerCurvedLeg : 1) {
    // Needs at least one point, or the unsigned subtraction wraps. Three curved points give 48
    // steps and 49 distances.
    const std::size_t steps = (_points.size() - 1) * _stepsPerLeg;
    _distances.reserve(steps + 1);
    _distances.push_back(0);

    Vector3 previous = _points.front();
    for (std::size_t step = 1; step <= steps; ++step) {
        const Vector3 point = PointAtStep(static_cast<float>(step));
        _distances.push_back(_distances.back() + glm::distance(previous, point));
        previous = point;
    }
}

Vector3 Route::PointAt(float distance) const {
    // The first entry strictly greater is taken, so `*previous` and `*next` differ even where
    // points coincide. With distances 0, 4 and 10, a distance of 7 gives step 1.5.
    const auto next = std::ranges::upper_bound(_distances, distance);
    if (next == _distances.begin()) {
        return _points.front();
    }
    if (next == _distances.end()) {
        return _points.back();
    }
    const auto previous = std::prev(next);
    const auto wholeSteps = static_cast<float>(previous - _distances.begin());
    return PointAtStep(wholeSteps + InverseLerp(*previous, *next, distance));
}

Vector3 Route::PointAtStep(float step) const {
    const std::size_t lastLeg = _points.size() - 2;
    const float legs = step / static_cast<float>(_stepsPerLeg);
    // The final step would start a leg beyond the last, so it becomes the end of the last leg,
    // with `t` at 1.
    const std::size_t leg = std::min(static_cast<std::size_t>(legs), lastLeg);
    const float t = legs - static_cast<float>(leg);

    const Vector3 from = _points[leg];
    const Vector3 to = _points[leg + 1];
    if (_type == PathType::Linear) {
        return Lerp(from, to, t);
    }

    // Past its ends the route is taken to go straight on.
    const Vector3 before = leg > 0 ? _points[leg - 1] : 2.f * from - to;
    const Vector3 after = leg < lastLeg ? _points[leg + 2] : 2.f * to - from;
    return glm::catmullRom(before, from, to, after, t);
}

} // namespace engine::tween
