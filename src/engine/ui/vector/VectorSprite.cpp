/*
 * Turns a list of shapes into atlas regions, holding one raster for each step of scale that has
 * been asked for. OnEnable comes first, as it reads the shapes and measures the extent that the
 * rest depends on. Region then picks a step and calls Rasterise only if that step is not yet held.
 * Picture paints the same shapes without the atlas.
 */
#include "engine/ui/vector/VectorSprite.h"

#include "engine/ui/vector/Atlas.h"

namespace engine {
namespace {

/// Scales are rounded up to a ladder, so that a sprite that changes size is rasterised seldom.
constexpr float scaleStepsPerOctave = 6;
// In steps: a scale of 1.01 lies 0.09 of a step above 1 and still uses step 0, while 1.02 lies
// 0.17 above and goes up to step 1, about 1.12.
constexpr float scaleTolerance = 0.1f;

constexpr float smallestRaster = 4;
constexpr float largestRaster = 800;

/// Transparent pixels round the picture: one for its soft edge, and one to keep neighbours out.
constexpr float rasterMargin = 2;

} // namespace

SKERRY_REGISTER(VectorSprite);

void VectorSprite::Describe(Type<VectorSprite>& type) {
    type.Base<Sprite>();
    type.Field("shapes", &VectorSprite::_drawing);
    type.Field("colors", &VectorSprite::_colors);
}

void VectorSprite::OnEnable() {
    if (!_drawing.IsNull()) {
        _shapes = Shape::ReadAll(_drawing, _colors);
    }

    // Starts from the sprite's own box, so the extent is never smaller than its size and the
    // overhangs in Rasterise are not negative.
    Vector2 min = -size / 2.0f;
    Vector2 max = size / 2.0f;
    for (const Shape& shape : _shapes) {
        min = glm::min(min, shape.GetBounds().Min());
        max = glm::max(max, shape.GetBounds().Max());
    }
    _extent = Rect::FromCorners(min, max);
}

SpriteRegion VectorSprite::Region(float scale) {
    // Regions are held within one era of the atlas only. After a change, each step is rasterised
    // again when next asked for.
    if (const int era = Service<Atlas>().Era(); era != _atlasEra) {
        _rasters.clear();
        _atlasEra = era;
    }

    // At least 1, so an empty extent cannot divide by zero. An extent 200 long is held to scales
    // from 0.02 to 4.
    const float longest = std::max({_extent.size.x, _extent.size.y, 1.0f});
    const float wanted = Clamp(scale, smallestRaster / longest, largestRaster / longest);
    const int step = CeilToInt(std::log2(wanted) * scaleStepsPerOctave - scaleTolerance);

    const auto found = std::ranges::find(_rasters, step, &Raster::step);
    if (found != _rasters.end()) {
        return found->region;
    }
    const float rounded = std::exp2(static_cast<float>(step) / scaleStepsPerOctave);
    return _rasters.emplace_back(Raster{step, Rasterise(rounded)}).region;
}

Image VectorSprite::Picture(int side) const {
    // The longer side fills the square: a 32 by 16 sprite in 64 pixels is scaled by 2 and covers
    // 64 by 32.
    const float scale = static_cast<float>(side) / std::max({size.x, size.y, 1.0f});
    const Vector2 middle = Vector2(static_cast<float>(side)) / 2.0f;
    const Matrix4 toPixels = ComposeMatrix({middle, 0}, {}, {scale, -scale, 1});
    return Shape::Rasterise(_shapes, toPixels, Vector2Int(side));
}

SpriteRegion VectorSprite::Rasterise(float scale) const {
    // The picture's rows run upward, so what is below in the drawing comes first.
    const Vector2 half = size / 2.0f;
    const Vector2 before = Vector2(-_extent.Min().x, _extent.Max().y) - half;
    const Vector2 after = Vector2(_extent.Max().x, -_extent.Min().y) - half;
    // Rounding up starts the sprite's own box on a whole pixel. With size 10, scale 2 and an
    // overhang of 3 before it and none after, the corner is 6 + 2 = 8 and the picture 8 + 20 + 2 =
    // 30 pixels.
    const Vector2 corner = glm::ceil(before * scale) + rasterMargin;
    const Vector2 pixels = glm::ceil(corner + (size + after) * scale) + rasterMargin;

    const Matrix4 toPixels = ComposeMatrix({corner + half * scale, 0}, {}, {scale, -scale, 1});
    SpriteRegion region =
        Service<Atlas>().Add(Shape::Rasterise(_shapes, toPixels, Vector2Int(pixels)));

    const Vector2 texel = region.uv.size / pixels;
    // The region is narrowed to the sprite's own box, and the bleed tells how far the picture
    // reaches beyond it, in the drawing's units, with one pixel more for the soft edge.
    region.uv = {region.uv.position + corner * texel, size * scale * texel};
    region.bleed = Vector4(before, after) + 1 / scale;
    return region;
}

} // namespace engine
