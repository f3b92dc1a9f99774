#pragma once

#include "framework/Prelude.h"

/// Points on curves. Neither function holds `t` to 0..1.
namespace Nerith::Core::GraphicFunctions {

/// On the quadratic Bézier curve from `p0`, past the control point `c0`, to `p1`.
Vector3 GetQuadraticCoordinates(Vector3 p0, Vector3 c0, Vector3 p1, float t);

/// On the uniform Catmull-Rom span from `p1` to `p2`, whose neighbours are `p0` and `p3`.
Vector3 GetCatmullRomPosition(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);

} // namespace Nerith::Core::GraphicFunctions
