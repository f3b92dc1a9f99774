/*
 * Paints a sprite, or a plain patch, whole or in part. `Paint` first fits the rectangle to the
 * sprite's shape, then chooses a way to fill it; the partial fills push clips and paint the whole
 * image through them, so slicing and outlines work the same in each. `PaintWhole` draws the
 * outline copies and then the image, each through `PaintSprite`.
 */
#include "engine/ui/UiImage.h"

#include "engine/ui/GraphicOutline.h"
#include "engine/ui/Painter.h"

namespace engine {
namespace {

/// Where a sliced sprite is cut: four points along its diagonal.
using Slices = std::array<Vector2, 4>;

/// How far outlines and shadows may lie outside the rectangle of an image that is partly filled.
constexpr float fillOverhang = 64;

// Serves for both places and texture coordinates, which differ in rectangle and scale. The outer
// cuts lie outside the rectangle by the bleed, the inner ones inside it by the border. From 0 to
// 100, with a border of 20, a bleed of 2 and a scale of 0.5, the cuts are at -1, 10, 90 and 101.
Slices Slice(const Rect& rect, const SpriteRegion& region, Vector4 border, Vector2 scale) {
    return {rect.Min() - Vector2(region.bleed.x, region.bleed.y) * scale,
            rect.Min() + Vector2(border.x, border.y) * scale,
            rect.Max() - Vector2(border.z, border.w) * scale,
            rect.Max() + Vector2(region.bleed.z, region.bleed.w) * scale};
}

void PaintSlices(Painter& painter, const Slices& places, const Slices& uvs, Ref<Texture> texture,
                 Color color) {
    // Takes x from the column's cuts and y from the row's, so four diagonal points describe all
    // nine cells.
    const auto cell = [](const Slices& cuts, int column, int row) {
        return Rect::FromCorners({cuts[column].x, cuts[row].y},
                                 {cuts[column + 1].x, cuts[row + 1].y});
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            painter.Quad(cell(places, column, row), texture, cell(uvs, column, row), color);
        }
    }
}

bool IsSliced(const Sprite& sprite) {
    return sprite.border != Vector4();
}

} // namespace

SKERRY_REGISTER(UiImage);

void UiImage::Describe(Type<UiImage>& type) {
    type.Field("sprite", &UiImage::sprite);
    DescribeGraphic(type);
    type.Field("preserveAspect", &UiImage::preserveAspect);
    type.Field("corner", &UiImage::corner);
    type.Field("fill", &UiImage::fill);
    type.Field("fillAmount", &UiImage::fillAmount);
    type.Field("fillReversed", &UiImage::fillReversed);
}

void UiImage::SetNativeSize() {
    if (const Sprite* shown = ShownSprite()) {
        GetRect()->SetSize(shown->size);
    }
}

Vector2 UiImage::PreferredSize(float) const {
    const Sprite* shown = ShownSprite();
    // Without a sprite it asks for the size it already has.
    return shown != nullptr ? shown->size : GetRect()->Size();
}

void UiImage::Paint(Painter& painter, const Rect& rect) const {
    if (color.a <= 0 || rect.size.x <= 0 || rect.size.y <= 0) {
        return;
    }

    // Fitted before it is filled, so `fillAmount` is a share of the drawn sprite and not of the
    // empty margins beside it.
    const Rect area = FittedRect(rect);
    if (fill == FillMethod::None || fillAmount >= 1) {
        PaintWhole(painter, area);
    } else if (fillAmount > 0 && fill == FillMethod::Radial) {
        PaintRadialFill(painter, area);
    } else if (fillAmount > 0) {
        PaintLinearFill(painter, area);
    }
}

void UiImage::PaintWhole(Painter& painter, const Rect& rect) const {
    if (const Ref<GraphicOutline> outline = Find<GraphicOutline>();
        outline && outline->IsEnabled()) {
        for (const Vector2& way :
             {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, -1), Vector2(1, 1)}) {
            // The outline's alpha is multiplied by the image's, so the two fade together: 0.5 and
            // 0.5 give 0.25.
            PaintSprite(painter, {rect.position + way * outline->distance, rect.size},
                        outline->color.WithAlpha(outline->color.a * color.a));
        }
    }
    PaintSprite(painter, rect, color);
}

void UiImage::PaintSprite(Painter& painter, const Rect& rect, Color tint) const {
    Sprite* shown = ShownSprite();
    if (shown == nullptr) {
        painter.Patch(rect, tint);
        return;
    }

    const Vector4 border = shown->border;
    Vector2 scale = rect.size / shown->size;
    Rect area = rect;
    if (IsSliced(*shown)) {
        // Borders that do not fit shrink together, so that round ends stay round.
        area = Rect::FromCorners(painter.Snap(rect.Min()), painter.Snap(rect.Max()));
        // How many times each pair of borders fits. Borders of 20 and 20 in a width of 30 give
        // 0.75, so at that scale they are 15 each and meet in the middle.
        const Vector2 room = area.size / Vector2(border.x + border.z, border.y + border.w);
        const float wanted = corner > 0 && border.x > 0 ? corner / border.x : 1;
        // One scale serves both axes. An axis without borders divides by zero and gives infinity,
        // which `fmin` passes over for the other limits.
        scale = Vector2(std::fmin(wanted, std::fmin(room.x, room.y)));
    }

    const SpriteRegion region = shown->Region(std::max(scale.x, scale.y) * painter.Density());
    const Slices places = Slice(area, region, border, scale);
    // The scale here turns sprite units into texture coordinates: if a sprite 100 wide covers 0.25
    // of the texture, a border of 20 is 0.05.
    const Slices uvs = Slice(region.uv, region, border, region.uv.size / shown->size);
    if (IsSliced(*shown)) {
        PaintSlices(painter, places, uvs, region.texture, tint);
    } else {
        // The border is zero here, so the outer cuts alone make one quad, bleed included.
        painter.Quad(Rect::FromCorners(places.front(), places.back()), region.texture,
                     Rect::FromCorners(uvs.front(), uvs.back()), tint);
    }
}

void UiImage::PaintLinearFill(Painter& painter, const Rect& rect) const {
    const int along = fill == FillMethod::Horizontal ? 0 : 1;
    // The clip reaches past the image on every side but the one that is cut, so that an outline
    // there still shows.
    Vector2 min = rect.Min() - fillOverhang;
    Vector2 max = rect.Max() + fillOverhang;
    // For an image from 0 to 200 and an amount of 0.25, the clip ends at 50, or starts at 150 when
    // reversed.
    if (fillReversed) {
        min[along] = rect.Max()[along] - rect.size[along] * fillAmount;
    } else {
        max[along] = rect.Min()[along] + rect.size[along] * fillAmount;
    }

    // Remembered so that only the clips pushed here are popped, not those of the callers.
    const std::size_t outerClips = painter.ClipCount();
    painter.PushClip(Rect::FromCorners(min, max));
    PaintWhole(painter, rect);
    painter.PopClips(outerClips);
}

/// Two clips can cut out half a turn at most, so the image is painted in up to two wedges.
void UiImage::PaintRadialFill(Painter& painter, const Rect& rect) const {
    // Direction after a number of turns clockwise from the top: 0 is (0, 1) and 0.25 is (1, 0).
    const auto hand = [](float turns) {
        return Vector2(std::sin(2 * pi * turns), std::cos(2 * pi * turns));
    };
    // Reversed, the part ends at the top instead: an amount of 0.25 runs from 0.75 to 1, the upper
    // left quarter.
    const float start = fillReversed ? 1 - fillAmount : 0;
    const float end = start + fillAmount;

    const std::size_t outerClips = painter.ClipCount();
    // An amount of 0.75 gives wedges from 0 to 0.5 and from 0.5 to 0.75. With 0.4 the second would
    // start past the end and is skipped.
    for (const float from : {start, start + 0.5f}) {
        if (from < end) {
            // The starting hand is negated so that the two clips keep what lies between the hands.
            // Over a full half turn both directions are equal and cut along the same line.
            painter.PushClip(rect.Center(), -hand(from));
            painter.PushClip(rect.Center(), hand(std::min(from + 0.5f, end)));
            PaintWhole(painter, rect);
            painter.PopClips(outerClips);
        }
    }
}

Rect UiImage::FittedRect(const Rect& rect) const {
    const Sprite* shown = ShownSprite();
    if (shown == nullptr || !preserveAspect || IsSliced(*shown)) {
        return rect;
    }
    const Vector2 ratio = rect.size / shown->size;
    // The smaller ratio fits both axes: a sprite of 100 by 50 in 200 by 200 has ratios 2 and 4,
    // and is drawn at 200 by 100 in the middle.
    const Vector2 size = shown->size * std::min(ratio.x, ratio.y);
    return {rect.Center() - size / 2.0f, size};
}

Sprite* UiImage::ShownSprite() const {
    return overrideSprite ? overrideSprite.Get() : sprite.Get();
}

} // namespace engine
