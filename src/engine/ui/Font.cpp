/*
 * Loads the default font and opens a font's typeface, both on first request.
 */
#include "engine/ui/Font.h"

#include "engine/ui/text/Typeface.h"

namespace engine {

SKERRY_REGISTER(Font);

void Font::Describe(Type<Font>& type) {
    type.Folder("fonts");
    type.Field("files", &Font::_files).Required();
    type.Field("weight", &Font::_weight);
}

Ref<Font> Font::Default() {
    static Ref<Font> font;
    if (!font) {
        font = Assets::Load<Font>("default");
    }
    return font;
}

Font::Font() = default;
// Defined here, where Typeface is a complete type, because the unique_ptr member needs that to
// delete it.
Font::~Font() = default;

Typeface& Font::GetTypeface() const {
    if (!_typeface) {
        _typeface = std::make_unique<Typeface>(_files);
    }
    return *_typeface;
}

} // namespace engine
