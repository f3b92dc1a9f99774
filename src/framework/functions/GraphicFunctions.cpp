/*
 * Evaluates two kinds of curve directly as polynomials in `t`.
 */
#include "framework/functions/GraphicFunctions.h"

namespace Nerith::Core::GraphicFunctions {

Vector3 GetQuadraticCoordinates(Vector3 p0, Vector3 c0, Vector3 p1, float t) {
    const float rest = 1 - t;
    return rest * rest * p0 + 2 * t * rest * c0 + t * t * p1;
}

Vector3 GetCatmullRomPosition(float t, Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
    const Vector3 linear = p2 - p0;
    const Vector3 square = 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3;
    const Vector3 cubic = 3.0f * p1 - p0 - 3.0f * p2 + p3;
    // At t = 1 the bracket comes to 2 * p2, so halving it ends the span on `p2`.
    return 0.5f * (2.0f * p1 + linear * t + square * (t * t) + cubic * (t * t * t));
}

} // namespace Nerith::Core::GraphicFunctions
