/*
 * Places the node in the after-frame step, at the wave's height between the points: 0 is _pointA,
 * 0.5 halfway, 1 _pointB.
 */
#include "effects/motion/TwoPointsAnimation.h"

namespace effects {

SKERRY_REGISTER(TwoPointsAnimation);

void TwoPointsAnimation::Describe(Type<TwoPointsAnimation>& type) {
    type.Field("_pointA", &TwoPointsAnimation::_pointA);
    type.Field("_pointB", &TwoPointsAnimation::_pointB);
    type.Field("_speed", &TwoPointsAnimation::_speed);
}

void TwoPointsAnimation::OnAfterFrame() {
    GetNode()->SetLocalPosition(Lerp(_pointA, _pointB, _swing.Advance(_speed)));
}

} // namespace effects
