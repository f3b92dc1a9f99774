/*
 * After each frame the swing advances at the set speed, and its result blends the two scales; a
 * scale set elsewhere is overwritten.
 */
#include "effects/motion/BounceAnimation.h"

namespace effects {

SKERRY_REGISTER(BounceAnimation);

void BounceAnimation::Describe(Type<BounceAnimation>& type) {
    type.Field("_minScale", &BounceAnimation::_minScale);
    type.Field("_maxScale", &BounceAnimation::_maxScale);
    type.Field("_speed", &BounceAnimation::_speed);
}

void BounceAnimation::OnAfterFrame() {
    GetNode()->SetLocalScale(Lerp(_minScale, _maxScale, _swing.Advance(_speed)));
}

} // namespace effects
