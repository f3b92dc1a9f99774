/*
 * Paints a square image by looking up a gradient at a place worked out from each pixel's uv, and
 * hands it over as the texture when the asset is enabled. The fields must hold their values by
 * then, as nothing here paints again later.
 */
#include "engine/graphics/PatternTexture.h"

namespace engine {
namespace {

float PlaceInPattern(PatternTexture::Pattern pattern, Vector2 uv) {
    switch (pattern) {
    case PatternTexture::Pattern::AlongV:
        return uv.y;
    case PatternTexture::Pattern::Radial:
        // From 0 in the middle to 1 halfway along an edge; the corners reach about 1.41, past the
        // gradient's 0 to 1.
        return glm::length(uv - 0.5f) * 2;
    case PatternTexture::Pattern::Chevron:
        // At u 0.8, v 0.9 the sum is 1.2, which wraps to 0.2; v 0.1 gives the same, so the two
        // halves mirror each other.
        return Repeat(uv.x + std::abs(uv.y - 0.5f), 1);
    case PatternTexture::Pattern::AlongU:
        break;
    }
    return uv.x;
}

} // namespace

SKERRY_REGISTER(PatternTexture);

void PatternTexture::Describe(Type<PatternTexture>& type) {
    type.Base<Texture>();
    type.Field("pattern", &PatternTexture::_pattern);
    type.Field("colors", &PatternTexture::_colors);
    type.Field("side", &PatternTexture::_side);
}

void PatternTexture::OnEnable() {
    Image image = Image::Filled(Vector2Int(_side));
    for (int y = 0; y < _side; ++y) {
        for (int x = 0; x < _side; ++x) {
            // Taken at the pixel's middle: with 64 to a side, u runs from 0.0078 to 0.9922 and
            // never touches 0 or 1.
            const Vector2 uv = (Vector2(x, y) + 0.5f) / static_cast<float>(_side);
            image.At(x, y) = Pixel::From(_colors.Evaluate(PlaceInPattern(_pattern, uv)));
        }
    }
    SetImage(std::move(image));
}

} // namespace engine
