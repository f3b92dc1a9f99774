/*
 * Joins the input points with cubic Hermite spans. Both spans that meet at a point use the same
 * SlopeAt there, so the line passes through it without a kink.
 */
#include "framework/functions/LineSmoother.h"

namespace Nerith::Core {

namespace {

/// Toward the only neighbour at either end, and the mean of both elsewhere.
Vector3 SlopeAt(std::span<const Vector3> points, std::size_t index) {
    // An end point stands in for its missing neighbour, which makes the divisor 1 instead of 2. At
    // least two points are needed, or it would be 0; PointInSpan is called only where a next point
    // exists.
    const std::size_t before = index > 0 ? index - 1 : index;
    const std::size_t after = std::min(index + 1, points.size() - 1);
    return (points[after] - points[before]) / static_cast<float>(after - before);
}

Vector3 PointInSpan(std::span<const Vector3> points, std::size_t start, float t) {
    const float square = t * t;
    const float cube = square * t;
    return (2 * cube - 3 * square + 1) * points[start] +
           (cube - 2 * square + t) * SlopeAt(points, start) +
           (3 * square - 2 * cube) * points[start + 1] +
           (cube - square) * SlopeAt(points, start + 1);
}

} // namespace

std::vector<Vector3> LineSmoother::SmoothLine(std::span<const Vector3> inputPoints,
                                              float segmentSize) {
    std::vector<Vector3> line;
    for (std::size_t index = 0; index < inputPoints.size(); ++index) {
        line.push_back(inputPoints[index]);
        if (index + 1 == inputPoints.size() || segmentSize <= 0) {
            continue;
        }

        const float length = glm::distance(inputPoints[index], inputPoints[index + 1]);
        // A length of 1 with segments of 0.3 gives 3 segments, so points are added at t = 1/3 and
        // 2/3.
        const int segments = TruncateToInt(length / segmentSize);
        for (int segment = 1; segment < segments; ++segment) {
            const float t = static_cast<float>(segment) / static_cast<float>(segments);
            line.push_back(PointInSpan(inputPoints, index, t));
        }
    }
    return line;
}

} // namespace Nerith::Core
