/*
 * Turns the node each frame by speed times frame time, multiplied on the right so it spins about
 * its own axes.
 */
#include "effects/motion/RotateAnimation.h"

namespace effects {

SKERRY_REGISTER(RotateAnimation);

void RotateAnimation::Describe(Type<RotateAnimation>& type) {
    type.Field("_speed", &RotateAnimation::_speed);
}

void RotateAnimation::OnFrame() {
    Node& node = *GetNode();
    node.SetLocalRotation(Normalized(node.LocalRotation() * FromEuler(_speed * Time::Delta())));
}

} // namespace effects
