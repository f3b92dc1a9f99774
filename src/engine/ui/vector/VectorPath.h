#pragma once

#include "engine/base/Geometry.h"

#include <vector>

namespace engine {

/// Outlines on a plane. Curves are turned into short straight lines as they are added.
class VectorPath {
public:
    struct Contour {
        std::vector<Vector2> points;
        bool isClosed = false;
    };

    static VectorPath RoundedBox(const Rect& box, float radius);
    static VectorPath Ellipse(Vector2 center, Vector2 radii);

    /// About the origin, with its first point toward -y.
    static VectorPath Star(int points, float outerRadius, float innerRadius);

    void MoveTo(Vector2 point);
    void LineTo(Vector2 point);
    void QuadraticTo(Vector2 control, Vector2 end);
    void CubicTo(Vector2 firstControl, Vector2 secondControl, Vector2 end);

    /// Along an upright ellipse, between two angles in radians that run from +x toward +y.
    void Arc(Vector2 center, Vector2 radii, float from, float to);
    void Close();

    /// Where the next line would start.
    Vector2 Pen() const;

    void Append(const VectorPath& other);
    VectorPath Transformed(const Matrix4& matrix) const;

    bool IsEmpty() const { return _contours.empty(); }
    Rect GetBounds() const;
    const std::vector<Contour>& Contours() const { return _contours; }

private:
    std::vector<Contour> _contours;
};

} // namespace engine
