/*
 * Places its node on a curve and can turn it the way the curve runs.
 */
#include "engine/curves/CurveMover.h"

namespace engine {

SKERRY_REGISTER(CurveMover);

void CurveMover::Describe(Type<CurveMover>& type) {
    type.Field("curve", &CurveMover::curve).Required();
    type.Field("facesAlong", &CurveMover::facesAlong);
    type.Operation("Move", &CurveMover::Move);
}

void CurveMover::Move(float t) {
    GetNode()->SetPosition(curve->PointAt(t));
    if (facesAlong) {
        // Looks from the position just set, so the move must come first.
        GetNode()->LookAt(Position() + Horizontal(curve->DirectionAt(t)));
    }
}

} // namespace engine
