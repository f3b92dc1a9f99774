/*
 * Writes an outline width and colour into the renderers found on enabling, renews them after each
 * frame, and sets the width to zero on disabling.
 */
#include "engine/graphics/MeshOutline.h"

#include "engine/graphics/Screen.h"

namespace engine {

SKERRY_REGISTER(MeshOutline);

void MeshOutline::Describe(Type<MeshOutline>& type) {
    type.Field("color", &MeshOutline::color);
    type.Field("width", &MeshOutline::width);
}

void MeshOutline::OnEnable() {
    _renderers = FindAllInChildren<MeshRenderer>(Search::IncludeInactive);
    OnAfterFrame();
}

void MeshOutline::OnAfterFrame() {
    constexpr float tenth = 0.1f;
    // The default width of 40 gives 4 pixels on a screen of default height, and 8 on one twice as
    // high.
    Apply(width * tenth * static_cast<float>(Screen::Height()) / Screen::defaultSize.y);
}

void MeshOutline::OnDisable() {
    Apply(0);
}

void MeshOutline::Apply(float pixels) {
    RemoveEmpty(_renderers);
    for (const Ref<MeshRenderer>& renderer : _renderers) {
        renderer->_outlineWidth = pixels;
        renderer->_outlineColor = color;
    }
}

} // namespace engine
