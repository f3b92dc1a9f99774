/*
 * Stores a node's layout wishes; each setter marks the node dirty, so that the groups around it
 * are arranged again with the new values.
 */
#include "engine/ui/LayoutElement.h"

namespace engine {

SKERRY_REGISTER(LayoutElement);

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Field("preferred", &LayoutElement::_preferred);
    type.Field("min", &LayoutElement::_min);
    type.Field("flexible", &LayoutElement::_flexible);
    type.Field("ignoreLayout", &LayoutElement::_ignoreLayout);
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    // While this is set the group skips the node when measuring, so it neither moves it nor leaves
    // room for it.
    _ignoreLayout = ignore;
    MarkDirty();
}

void LayoutElement::SetMinSize(Vector2 size) {
    _min = size;
    MarkDirty();
}

void LayoutElement::SetPreferredWidth(float width) {
    // A negative width hands the choice back to the node's own group or graphic.
    _preferred.x = width;
    MarkDirty();
}

void LayoutElement::SetPreferredHeight(float height) {
    _preferred.y = height;
    MarkDirty();
}

void LayoutElement::SetFlexibility(Vector2 flexibility) {
    _flexible = flexibility;
    MarkDirty();
}

} // namespace engine
