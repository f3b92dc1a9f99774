#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace engine {

/// A smooth line of cubic Bézier pieces, through knots in its node's own space.
///
///     BezierCurve: {knots: [{at: [0, 0, 0]}, {at: [4, 0, 6], handle: [0, 0, 2]}, {at: [0, 0, 9]}]}
class BezierCurve final : public Component {
public:
    struct Knot {
        static void Describe(Type<Knot>& type);

        Vector3 at;

        /// From the knot to the control point after it; the one before it is its mirror image.
        /// Without one, the neighbouring knots decide.
        std::optional<Vector3> handle;
    };

    static void Describe(Type<BezierCurve>& type);

    const std::vector<Knot>& Knots() const { return _knots; }
    void SetKnots(std::vector<Knot> knots);

    /// In the world. `t` is the share of the length, held to 0..1, so even steps give even speed.
    Vector3 PointAt(float t) const;

    /// The way the curve runs there, of length 1; zero for a curve of no length.
    Vector3 DirectionAt(float t) const;

    /// In world units, measured along short straight steps.
    float ApproximateLength() const;

private:
    Vector3 HandleOf(std::size_t knot) const;

    /// `step` counts measuring steps from the start, and may have a fraction.
    Vector3 LocalPointAtStep(float step) const;
    const std::vector<float>& Distances() const;

    std::vector<Knot> _knots;
    mutable std::vector<float> _distances; ///< To each measuring step; filled at first use.
};

} // namespace engine
