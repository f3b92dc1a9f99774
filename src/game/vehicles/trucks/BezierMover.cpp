/*
 * Each frame steers the body towards a point on the curve, and moves that point on only when the
 * body is near.
 */
#include "game/vehicles/trucks/BezierMover.h"

namespace game {

SKERRY_REGISTER(BezierMover);

void BezierMover::Describe(Type<BezierMover>& type) {
    type.Field("reachDistance", &BezierMover::reachDistance);
    type.Field("speed", &BezierMover::speed);
    type.Field("pause", &BezierMover::pause);
    type.Field("normalizeSpeed", &BezierMover::normalizeSpeed);
    type.Field("_bezierCurve", &BezierMover::_bezierCurve);
}

void BezierMover::SetCurve(Ref<BezierCurve> curve) {
    ResetPath();
    _bezierCurve = curve;
    _pathLenght = curve->ApproximateLength();
}

void BezierMover::ResetPath() {
    _progress = 0;
    _reached = false;
}

void BezierMover::OnFrame() {
    if (!moveable || !_bezierCurve || !_move || _reached) {
        return;
    }
    if (pause) {
        // Sent on each paused frame, as merely returning would leave the last direction in force.
        moveable->SetMoveDirection({});
        return;
    }

    const Vector3 toPoint = _bezierCurve->PointAt(_progress) - moveable->GetPosition();
    // Clamping slows the body within 1 unit of the point.
    moveable->SetMoveDirection(normalizeSpeed ? Normalized(toPoint) : ClampLength(toPoint, 1));

    if (glm::length(toPoint) < reachDistance) {
        // A length of 30 at speed 3 adds 0.1 a second, or 10 seconds in all. A curve without
        // length is finished in one step.
        _progress += _pathLenght > 0 ? speed / _pathLenght * Time::Delta() : 1;
        _reached = _progress >= 1;
    }
}

} // namespace game
