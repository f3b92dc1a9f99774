/*
 * Builds outlines as contours of points joined by straight lines, sampling curves into points as
 * they are added. Curves, arcs and the ready-made figures all add their points through LineTo,
 * which opens a contour when there is none or the last is closed. Pen tells where the next line
 * starts, and so links one call to the next. Transformed and GetBounds work on the stored points
 * alone.
 */
#include "engine/ui/vector/VectorPath.h"

namespace engine {
namespace {

constexpr int quadraticSteps = 8;
constexpr int cubicSteps = 16;
// The widest angle between neighbouring points of an arc, so a quarter turn takes about 18 steps.
constexpr float arcStep = 5 * degreesToRadians;

} // namespace

VectorPath VectorPath::RoundedBox(const Rect& box, float radius) {
    // Capped at half of each side so that the corner centres cannot cross: a 10 by 4 box with
    // radius 5 gets 2, and its short ends become half circles.
    const Vector2 radii(std::min({radius, box.size.x / 2, box.size.y / 2}));
    const Vector2 min = box.Min() + radii;
    const Vector2 max = box.Max() - radii;

    VectorPath path;
    // The corners follow rising angles. The straight sides appear because each arc's first LineTo
    // joins it to the end of the arc before, and Close supplies the last side.
    path.Arc(max, radii, 0, pi / 2);
    path.Arc({min.x, max.y}, radii, pi / 2, pi);
    path.Arc(min, radii, pi, 1.5f * pi);
    path.Arc({max.x, min.y}, radii, 1.5f * pi, 2 * pi);
    path.Close();
    return path;
}

VectorPath VectorPath::Ellipse(Vector2 center, Vector2 radii) {
    VectorPath path;
    path.Arc(center, radii, 0, 2 * pi);
    path.Close();
    return path;
}

VectorPath VectorPath::Star(int points, float outerRadius, float innerRadius) {
    VectorPath path;
    for (int corner = 0; corner < 2 * points; ++corner) {
        // Outer and inner corners alternate, so five points give ten corners 36 degrees apart.
        const float angle = pi * static_cast<float>(corner) / static_cast<float>(points);
        const float radius = corner % 2 == 0 ? outerRadius : innerRadius;
        path.LineTo(radius * Vector2(std::sin(angle), -std::cos(angle)));
    }
    path.Close();
    return path;
}

void VectorPath::MoveTo(Vector2 point) {
    // A contour is born with one point, which Pen relies on when it takes the front or back.
    _contours.push_back({{point}});
}

void VectorPath::LineTo(Vector2 point) {
    if (IsEmpty()) {
        MoveTo(point);
        return;
    }
    // Drawing on after Close opens a new contour at the closed one's first point, leaving the
    // closed one as it was.
    if (_contours.back().isClosed) {
        MoveTo(Pen());
    }
    // A point equal to the pen is dropped, so a box of radius 0 keeps one point for each corner.
    if (point != Pen()) {
        _contours.back().points.push_back(point);
    }
}

void VectorPath::QuadraticTo(Vector2 control, Vector2 end) {
    // Taken before the loop, since each LineTo moves the pen.
    const Vector2 start = Pen();
    for (int step = 1; step <= quadraticSteps; ++step) {
        const float t = static_cast<float>(step) / quadraticSteps;
        LineTo(Lerp(Lerp(start, control, t), Lerp(control, end, t), t));
    }
}

void VectorPath::CubicTo(Vector2 firstControl, Vector2 secondControl, Vector2 end) {
    const Vector2 start = Pen();
    for (int step = 1; step <= cubicSteps; ++step) {
        const float t = static_cast<float>(step) / cubicSteps;
        // Both halves of the curve share this blend, so it is worked out once for each step.
        const Vector2 middle = Lerp(firstControl, secondControl, t);
        const Vector2 early = Lerp(Lerp(start, firstControl, t), middle, t);
        const Vector2 late = Lerp(middle, Lerp(secondControl, end, t), t);
        LineTo(Lerp(early, late, t));
    }
}

void VectorPath::Arc(Vector2 center, Vector2 radii, float from, float to) {
    // At least one step, so that equal angles do not divide by zero below. The absolute value lets
    // an arc run backward.
    const int steps = std::max(1, CeilToInt(std::abs(to - from) / arcStep));
    for (int step = 0; step <= steps; ++step) {
        const float angle = Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps));
        LineTo(center + radii * Vector2(std::cos(angle), std::sin(angle)));
    }
}

void VectorPath::Close() {
    if (!IsEmpty()) {
        _contours.back().isClosed = true;
    }
}

Vector2 VectorPath::Pen() const {
    if (IsEmpty()) {
        return {};
    }
    const Contour& last = _contours.back();
    return last.isClosed ? last.points.front() : last.points.back();
}

void VectorPath::Append(const VectorPath& other) {
    _contours.insert(_contours.end(), other._contours.begin(), other._contours.end());
}

VectorPath VectorPath::Transformed(const Matrix4& matrix) const {
    VectorPath path = *this;
    for (Contour& contour : path._contours) {
        for (Vector2& point : contour.points) {
            point = Vector2(TransformPoint(matrix, {point, 0}));
        }
    }
    return path;
}

Rect VectorPath::GetBounds() const {
    // The pen is one of the stored points, so it widens nothing, and an empty path gets an empty
    // rectangle at the origin.
    Vector2 min = Pen();
    Vector2 max = Pen();
    for (const Contour& contour : _contours) {
        for (const Vector2& point : contour.points) {
            min = glm::min(min, point);
            max = glm::max(max, point);
        }
    }
    return Rect::FromCorners(min, max);
}

} // namespace engine
