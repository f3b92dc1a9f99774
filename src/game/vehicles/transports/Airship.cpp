/*
 * Moves the airship by tweens, either along its curve, by running a number from 0 to 1 into
 * `CurveMover::Move`, or through its waypoints.
 */
#include "game/vehicles/transports/Airship.h"

#include "game/vehicles/transports/Voyage.h"

namespace game {

SKERRY_REGISTER(Airship);

void Airship::Describe(Type<Airship>& type) {
    type.Field("flyWaypoints", &Airship::flyWaypoints);
    type.Field("_bezierMover", &Airship::_bezierMover);
    type.Field("_animator", &Airship::_animator).Required();
}

void Airship::FlyBezier(tween::Ease ease, float time) {
    tween::Number(0, 1, time, {_bezierMover, &CurveMover::Move}).SetEase(ease);
}

void Airship::Fly(tween::Ease ease, float time) {
    // Detached first, so that its former parent no longer carries it along.
    GetNode()->SetParent({});
    Voyage(GetNode(), flyWaypoints, time, ease);
}

} // namespace game
