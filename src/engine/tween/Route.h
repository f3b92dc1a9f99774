#pragma once

#include "engine/base/Recycled.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace engine::tween {

/// A line through points, measured so that it can be followed at constant speed.
class Route {
public:
    Route() = default;

    /// Needs at least one point.
    Route(RecycledVector<Vector3> points, PathType type);

    float Length() const { return _distances.back(); }

    /// How far along the route the point of this index lies.
    float DistanceTo(std::size_t point) const { return _distances[point * _stepsPerLeg]; }

    /// Beyond either end, that end.
    Vector3 PointAt(float distance) const;

private:
    /// `step` counts measuring steps from the start, and may have a fraction.
    Vector3 PointAtStep(float step) const;

    RecycledVector<Vector3> _points;
    PathType _type = PathType::Linear;
    std::size_t _stepsPerLeg = 1;
    RecycledVector<float> _distances; ///< From the start to each measuring step.
};

} // namespace engine::tween
