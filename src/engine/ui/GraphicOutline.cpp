/*
 * Only registers and describes the outline's settings; no drawing is done here.
 */
#include "engine/ui/GraphicOutline.h"

namespace engine {

SKERRY_REGISTER(GraphicOutline);

void GraphicOutline::Describe(Type<GraphicOutline>& type) {
    type.Field("color", &GraphicOutline::color);
    type.Field("distance", &GraphicOutline::distance);
}

} // namespace engine
