/*
 * Turns a block of set text into quads, one for each glyph that has an outline, and a caret. The
 * letters are gone over up to three times, from back to front, so that the shadow and outline lie
 * beneath them. Each pass finds where a line starts, takes glyph pictures from the shared
 * GlyphCache at a clamped pixel size, and scales them back to the block's units.
 */
#include "engine/ui/text/TextPainter.h"

#include "engine/base/Time.h"
#include "engine/scene/Service.h"
#include "engine/ui/text/GlyphCache.h"

namespace engine {
namespace {

constexpr float smallestGlyphPixels = 2;
constexpr float largestGlyphPixels = 256;
constexpr float widestOutline = 0.5f;

// In font sizes, from the end of the last line's baseline: at size 20 the caret starts 0.8 to the
// right and 2.4 below, and is 1.8 wide and 20 tall.
constexpr Rect caretArea{{0.04f, -0.12f}, {0.09f, 1}};
constexpr float caretPeriod = 1;

} // namespace

void TextPainter::Paint(Painter& painter, const TextBlock& block, const Rect& rect,
                        const TextStyle& style) {
    const TextPainter text(painter, block, rect, style);

    if (style.outline.a > 0) {
        // Its layers overlap, so a fading outline would outlast the letters unless it went sooner.
        const float opacity = style.color.a * painter.Tint().a;
        // The letters' alpha counts twice: under an opaque tint, letters at 0.5 leave an opaque
        // outline at 0.25.
        const Color color = style.outline.WithAlpha(style.outline.a * style.color.a * opacity);
        const float width = Clamp(style.outlineWidth, 0, widestOutline);
        if (style.shadowOffset != 0) {
            text.PaintLayer(width, style.shadowOffset, color);
        }
        text.PaintLayer(width, 0, color);
    }
    text.PaintLayer(style.weight, 0, std::nullopt);

    if (style.showsCaret && Repeat(Time::RealNow(), caretPeriod) < caretPeriod / 2) {
        text.PaintCaret();
    }
}

TextPainter::TextPainter(Painter& painter, const TextBlock& block, const Rect& rect,
                         const TextStyle& style)
    : _painter(painter),
      _block(block),
      _rect(rect),
      _style(style),
      _pixelSize(
          Clamp(block.FontSize() * painter.Density(), smallestGlyphPixels, largestGlyphPixels)) {}

void TextPainter::PaintLayer(float grow, float drop, std::optional<Color> color) const {
    const Vector2 shift{0, -drop * _block.FontSize()};
    const Color opacity = Color::white.WithAlpha(_style.color.a);

    for (std::size_t index = 0; index < _block.Lines().size(); ++index) {
        // Snapped once for the whole line, so that rounding does not change the gaps between its
        // letters.
        const Vector2 origin = _painter.Snap(LineOrigin(index) + shift);
        for (const TextBlock::Letter& letter : _block.LettersOf(_block.Lines()[index])) {
            const Color own = letter.color ? *letter.color * opacity : _style.color;
            PaintGlyph(*letter.glyph, origin, letter.x, grow, color.value_or(own));
        }
    }
}

void TextPainter::PaintGlyph(const Glyph& glyph, Vector2 origin, float x, float grow,
                             Color color) const {
    if (glyph.outline.IsEmpty()) {
        return;
    }
    // Splits the position into whole pixels and a phase. If phaseCount were 4, a letter 10.5
    // pixels along would give 42 steps: the pen at 10, and phase 2.
    const int steps = RoundToInt(x * _pixelSize * GlyphCache::phaseCount);
    const Vector2 pen(steps / GlyphCache::phaseCount, 0);
    const GlyphCache::Picture& picture = Service<GlyphCache>().Get(
        glyph, _pixelSize, grow * _pixelSize, steps % GlyphCache::phaseCount);

    // Beyond the clamp a picture is stretched: at size 400 and density 1 it is made at 256, and
    // this is 1.5625.
    const float pixel = _block.FontSize() / _pixelSize;
    const Rect area{origin + (pen + picture.area.position) * pixel, picture.area.size * pixel};
    _painter.Quad(area, picture.region.texture, picture.region.uv, color);
}

void TextPainter::PaintCaret() const {
    const float size = _block.FontSize();
    const Vector2 end =
        LineOrigin(_block.Lines().size() - 1) + Vector2(_block.Lines().back().width * size, 0);
    _painter.Patch({end + caretArea.position * size, caretArea.size * size}, _style.color);
}

Vector2 TextPainter::LineOrigin(std::size_t index) const {
    const float size = _block.FontSize();
    const float height = static_cast<float>(_block.Lines().size()) * TextBlock::lineHeight * size;
    const Vector2 spare = _rect.size - Vector2(_block.Lines()[index].width * size, height);
    const Vector2 before = spare * SpareShare(_style.alignment);

    // Depth runs down from the top, as y points up. At size 10, two lines in a height of 100 leave
    // 76 spare; a share of 0.5 puts the first baseline 38 + 9.9 = 47.9 below the top.
    const float depth = static_cast<float>(index) * TextBlock::lineHeight + TextBlock::baseline;
    return {_rect.Min().x + before.x, _rect.Max().y - before.y - depth * size};
}

} // namespace engine
