/*
 * Moves the corners of the node's rectangle inward by the insets, anew on each call, so nothing
 * goes stale.
 */
#include "engine/ui/Mask.h"

namespace engine {

SKERRY_REGISTER(Mask);

void Mask::Describe(Type<Mask>& type) {
    type.Field("radius", &Mask::radius);
    type.Field("inset", &Mask::inset);
}

Rect Mask::Window() const {
    const Rect rect = GetRect()->LocalRect();
    return Rect::FromCorners(rect.Min() + inset.Min(), rect.Max() - inset.Max());
}

} // namespace engine
