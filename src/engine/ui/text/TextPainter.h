#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/Painter.h"
#include "engine/ui/text/TextBlock.h"

namespace engine {

/// How a block of text looks. Lengths are shares of its font size.
struct TextStyle {
    Alignment alignment = Alignment::MiddleCenter;
    Color color;
    float weight = 0;
    Color outline = Color::clear;
    float outlineWidth = 0;
    float shadowOffset = 0;
    bool showsCaret = false;
};

/// Draws a block of text in a rectangle: its shadow, then its outline, then its letters.
class TextPainter {
public:
    static void Paint(Painter& painter, const TextBlock& block, const Rect& rect,
                      const TextStyle& style);

private:
    TextPainter(Painter& painter, const TextBlock& block, const Rect& rect, const TextStyle& style);

    /// Without a colour, the letters have their own.
    void PaintLayer(float grow, float drop, std::optional<Color> color) const;
    void PaintGlyph(const Glyph& glyph, Vector2 origin, float x, float grow, Color color) const;
    void PaintCaret() const;

    /// Where a line's baseline starts.
    Vector2 LineOrigin(std::size_t index) const;

    Painter& _painter;
    const TextBlock& _block;
    const Rect& _rect;
    const TextStyle& _style;
    float _pixelSize = 0; ///< The font size that the glyphs are rasterised at.
};

} // namespace engine
