#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Random.h"

#include <array>
#include <functional>
#include <vector>

/// Flat figures, as lists of corners in either order.
namespace engine::outline {

using Points = std::vector<Vector2>;

/// Whether the last point joins the first.
enum class Ends { Closed, Open };

/// The point of the ground plane that a figure's point stands for, and back.
inline Vector3 OnGround(Vector2 point, float height = 0) {
    return {point.x, height, point.y};
}

inline Vector2 FromAbove(Vector3 point) {
    return {point.x, point.z};
}

/// The point at this many degrees round a circle of radius 1.
Vector2 Direction(float angle);

// Figures

Points Circle(float radius, int corners);
Points RoundedRectangle(Vector2 size, float radius, int cornerSteps = 4);

/// A doorway: it stands on the origin and ends in a half circle.
Points Arch(Vector2 size);
Points Star(float outer, float inner, int tips);
Points Petals(float outer, float inner, int petals);
Points Gear(float outer, float inner, int teeth);
Points SawBlade(float outer, float inner, int teeth);

/// An uneven round patch. `roughness` is the share by which its radius may vary.
Points Blob(Random& random, float radius, float roughness, int corners, int smoothing);

/// A band with round ends along an open line. `wobble` makes its sides uneven.
Points Band(const Points& line, float width, float wobble = 0);

// Changes

/// Cuts every corner, so many times over.
Points Smoothed(Points points, int times, Ends ends = Ends::Closed);

/// Evenly spaced points along the same line, about `step` apart.
Points Resampled(const Points& points, float step, Ends ends = Ends::Closed);

/// Moves every corner outward; inward for a negative distance.
Points Grown(const Points& points, float distance);
Points Grown(const Points& points, const std::function<float(int corner)>& distanceAt);

// Questions

/// The outward direction of each edge; edge i runs from point i to the next.
Points EdgeNormals(const Points& points);

/// The direction in which an open line runs at one of its points.
Vector2 Tangent(const Points& line, int index);

Rect BoundsOf(const Points& points);
bool Contains(const Points& points, Vector2 point);

/// The distance to the nearest edge: positive inside, negative outside.
float Depth(const Points& points, Vector2 point);

/// Triangles that fill a figure whose edges do not cross, as indices of its points.
std::vector<std::array<int, 3>> Triangulate(const Points& points);

} // namespace engine::outline
