/*
 * Rasterises glyphs into the shared atlas on first use and hands out the stored pictures
 * afterwards, keyed by glyph, size, grow and phase.
 */
#include "engine/ui/text/GlyphCache.h"

#include "engine/ui/vector/Atlas.h"
#include "engine/ui/vector/Coverage.h"

namespace engine {
namespace {

// Sizes are told apart in eighths of a pixel: 20.3 and 20.25 both give 162 and share a picture,
// drawn at whichever came first.
constexpr float glyphKeysPerPixel = 8;

} // namespace

const GlyphCache::Picture& GlyphCache::Get(const Glyph& glyph, float size, float grow, int phase) {
    // Pictures point into the atlas, so those of an earlier era are dropped.
    if (const int era = Service<Atlas>().Era(); era != _atlasEra) {
        _pictures.clear();
        _atlasEra = era;
    }

    const Key key{&glyph, RoundToInt(size * glyphKeysPerPixel),
                  RoundToInt(grow * glyphKeysPerPixel), phase};
    const auto [entry, isNew] = _pictures.try_emplace(key);
    if (isNew) {
        entry->second = Rasterise(glyph, size, grow, phase);
    }
    return entry->second;
}

GlyphCache::Picture GlyphCache::Rasterise(const Glyph& glyph, float size, float grow, int phase) {
    // Phase 1 of 3 moves the outline a third of a pixel along x.
    const Vector3 shift{static_cast<float>(phase) / phaseCount, 0, 0};
    const VectorPath outline = glyph.outline.Transformed(ComposeMatrix(shift, {}, Vector3(size)));
    const Coverage coverage = Coverage::OfFill(outline, grow);

    Image image = Image::Filled(coverage.Size());
    for (int y = 0; y < image.size.y; ++y) {
        for (int x = 0; x < image.size.x; ++x) {
            image.At(x, y) = Pixel::From(Color::white.WithAlpha(coverage.At(x, y)));
        }
    }

    // Stopping half a pixel short of the edge keeps the atlas's neighbours out of the filter.
    Picture picture{Service<Atlas>().Add(image), {coverage.Corner(), coverage.Size()}};
    // Both rectangles shrink by the same half pixel a side, so the picture keeps its scale: 10
    // pixels wide becomes 9.
    const Vector2 texel = picture.region.uv.size / picture.area.size;
    picture.region.uv = {picture.region.uv.position + texel / 2.0f, picture.region.uv.size - texel};
    picture.area = {picture.area.position + 0.5f, picture.area.size - 1.0f};
    return picture;
}

} // namespace engine
