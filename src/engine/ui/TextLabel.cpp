/*
 * Lays out text in one cached `TextBlock` and hands it to `TextPainter`. Painting, measuring and
 * the fitting queries all go through `Block`, which gives the block the current text, format and
 * room before returning it. The setters for text and size also mark the layout dirty; public
 * fields such as `wrap` do not, and are picked up at the next call of `Block`.
 */
#include "engine/ui/TextLabel.h"

#include "engine/ui/GraphicOutline.h"
#include "engine/ui/Layout.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextPainter.h"
#include "engine/ui/text/Typeface.h"

namespace engine {

SKERRY_REGISTER(TextLabel);

void TextLabel::Describe(Type<TextLabel>& type) {
    type.Field("text", &TextLabel::_text);
    DescribeGraphic(type);
    type.Field("size", &TextLabel::_fontSize);
    type.Field("font", &TextLabel::font);
    type.Field("align", &TextLabel::alignment);
    type.Field("wrap", &TextLabel::wrap);
    type.Field("truncate", &TextLabel::truncate);
    type.Field("shrink", &TextLabel::shrink);
    type.Field("minSize", &TextLabel::minFontSize);
    type.Field("richText", &TextLabel::richText);
    type.Field("outline", &TextLabel::outline);
    type.Field("outlineWidth", &TextLabel::outlineWidth);
    type.Field("shadowOffset", &TextLabel::shadowOffset);
    type.Operation("SetText", &TextLabel::SetTextFromContent);
}

// The header only declares `TextBlock`, and a `unique_ptr` needs the full type to destroy it, so
// both are defined here.
TextLabel::TextLabel() = default;
TextLabel::~TextLabel() = default;

void TextLabel::OnCreate() {
    Graphic::OnCreate();
    // Its font is opened, and the shapes of the text that it is made with are read, when it is
    // created rather than when it is first laid out: for a screen created ahead of its showing,
    // while the stage loads.
    Typeface& typeface = FontInUse().GetTypeface();
    std::vector<StyledCharacter> characters;
    ReadRichText(_text, richText, characters);
    for (const StyledCharacter& character : characters) {
        typeface.GlyphFor(character.character);
    }
}

void TextLabel::SetText(std::string_view text) {
    if (text != _text) {
        _text = text;
        // The preferred size follows from the text, so layouts that use it have to be worked out
        // again.
        Layout::MarkDirty(*GetNode());
    }
}

void TextLabel::SetFontSize(float size) {
    _fontSize = size;
    Layout::MarkDirty(*GetNode());
}

float TextLabel::FittedFontSize() const {
    // Worked out for the rectangle's present size, not for the one it was last painted in.
    return Block(GetRect()->Size()).FontSize();
}

int TextLabel::LineCount() const {
    return static_cast<int>(Block(GetRect()->Size()).Lines().size());
}

bool TextLabel::Spills() const {
    return !Block(GetRect()->Size()).Fits();
}

Vector2 TextLabel::PreferredSize(float width) const {
    // Without wrapping, the given width is replaced by 0, so the result does not depend on it.
    return Block({wrap ? width : 0, 0}).Extent();
}

void TextLabel::Paint(Painter& painter, const Rect& rect) const {
    const TextBlock& block = Block(rect.size);
    TextStyle style{.alignment = alignment,
                    .color = color,
                    .weight = FontInUse().Weight(),
                    .outline = outline,
                    .outlineWidth = outlineWidth,
                    .shadowOffset = shadowOffset,
                    .showsCaret = showsCaret};

    // An enabled `GraphicOutline` takes the place of the label's own outline and drops the shadow.
    if (const Ref<GraphicOutline> effect = Find<GraphicOutline>(); effect && effect->IsEnabled()) {
        style.outline = effect->color;
        // Widths are shares of the font size, so the distance is divided by the size after
        // shrinking: 3 units at size 30 add 0.1 to the font's weight. The sign of the distance
        // does not matter.
        style.outlineWidth = style.weight + std::abs(effect->distance.x) / block.FontSize();
        style.shadowOffset = 0;
    }
    TextPainter::Paint(painter, block, rect, style);
}

Font& TextLabel::FontInUse() const {
    return font ? *font : *Font::Default();
}

TextFormat TextLabel::FormatFor(Vector2 room) const {
    // At least 1, which keeps the limits of the clamp below in order. A `minFontSize` of 14 on a
    // label of size 10 is clamped to 10, so the least size is never above the full one. Without
    // `shrink` the two are equal.
    const float size = std::max(_fontSize, 1.0f);
    return {.typeface = &FontInUse().GetTypeface(),
            .size = size,
            .minSize = shrink ? Clamp(minFontSize, 1, size) : size,
            .room = room,
            .wraps = wrap,
            .truncates = truncate,
            .readsTags = richText};
}

// The returned reference is to the shared block, so the next call, with another room, changes what
// it shows. Finish with one result before asking for another.
const TextBlock& TextLabel::Block(Vector2 room) const {
    if (!_block) {
        _block = std::make_unique<TextBlock>();
    }
    // Set on every call, since the public fields can change without notice.
    _block->Set(_text, FormatFor(room));
    return *_block;
}

} // namespace engine
