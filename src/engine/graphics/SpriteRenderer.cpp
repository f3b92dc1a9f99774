/*
 * Draws a sprite as a grid of four by four corners, whether or not it is sliced. Draw lays the
 * sprite's rectangle out in the node's space, stops if it is out of view, asks the sprite for
 * pixels that suit its size on the screen, and then cuts the rectangle and the texture coordinates
 * at matching places. Without slicing the border is zero, so the middle cell holds the whole
 * picture and the outer cells hold only the bleed.
 */
#include "engine/graphics/SpriteRenderer.h"

namespace engine {
namespace {

/// Corners along each side of a sprite cut into three by three.
constexpr int sliceCuts = 4;

constexpr auto sliceIndices = [] {
    std::array<std::uint32_t, 9 * 6> indices{};
    auto next = indices.begin();
    for (std::uint32_t row = 0; row + 1 < sliceCuts; ++row) {
        for (std::uint32_t column = 0; column + 1 < sliceCuts; ++column) {
            const std::uint32_t below = row * sliceCuts + column;
            const std::uint32_t above = below + sliceCuts;
            // Two triangles to a cell: the first one has below = 0 and above = 4, which gives 0,
            // 4, 5 and 0, 5, 1.
            for (const std::uint32_t corner :
                 {below, above, above + 1, below, above + 1, below + 1}) {
                *next++ = corner;
            }
        }
    }
    return indices;
}();

/// The corners of a rectangle and of the one that lies `border` inside it, along their diagonal.
std::array<Vector2, sliceCuts> SliceCuts(const Rect& rect, Vector4 border) {
    Vector2 low(border.x, border.y);
    Vector2 high(border.z, border.w);
    for (int side = 0; side < 2; ++side) {
        const float both = low[side] + high[side];
        // Borders that do not fit shrink in proportion until they meet: 8 and 12 on a side of 10
        // become 4 and 6. The sum is above zero in here, so the division holds.
        if (both > std::abs(rect.size[side])) {
            low[side] *= rect.size[side] / both;
            high[side] *= rect.size[side] / both;
        }
    }
    return {rect.Min(), rect.Min() + low, rect.Max() - high, rect.Max()};
}

void AddBleed(std::array<Vector2, sliceCuts>& cuts, Vector4 bleed, Vector2 scale) {
    // Only the outermost cuts move, so the slices inside stay where they were.
    cuts.front() -= Vector2(bleed.x, bleed.y) * scale;
    cuts.back() += Vector2(bleed.z, bleed.w) * scale;
}

} // namespace

SKERRY_REGISTER(SpriteRenderer);

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<Renderer>();
    type.Field("sprite", &SpriteRenderer::sprite);
    type.Field("size", &SpriteRenderer::size);
    type.Field("isSliced", &SpriteRenderer::isSliced);
    type.Field("flipX", &SpriteRenderer::flipX);
    type.Field("flipY", &SpriteRenderer::flipY);
}

Bounds SpriteRenderer::GetBounds() const {
    const Rect rect = LocalRect();
    // A flip mirrors about the node's origin, not the picture's middle, so the centre moves too:
    // from 1 to -1 with a pivot at the left edge and a width of 2.
    return Bounds{{rect.Center() * Flip(), 0}, {rect.size, 0}}.Transformed(
        GetNode()->WorldMatrix());
}

void SpriteRenderer::Draw(DrawList& list) {
    const View& view = list.GetView();
    if (!sprite || !view.frustum.Intersects(GetBounds())) {
        return;
    }

    const Rect rect = LocalRect();
    // Slicing keeps a pixel at its own size, while otherwise it stretches with the height: 100
    // pixels drawn 2 units high make 0.02 units each.
    const float unitsPerPixel =
        isSliced ? 1 / sprite->pixelsPerUnit : std::abs(rect.size.y) / sprite->size.y;
    const SpriteRegion region = sprite->Region(view.PixelsPerUnit(Position()) * unitsPerPixel *
                                               std::abs(GetNode()->WorldScale().y));

    const Vector4 border = isSliced ? sprite->border : Vector4();
    const Vector2 uvPerPixel = region.uv.size / sprite->size;
    auto places = SliceCuts(rect, border / sprite->pixelsPerUnit);
    auto uvs = SliceCuts(region.uv, border * Vector4(uvPerPixel, uvPerPixel));
    AddBleed(places, region.bleed, isSliced ? Vector2(unitsPerPixel) : rect.size / sprite->size);
    AddBleed(uvs, region.bleed, uvPerPixel);

    std::array<FlatVertex, sliceCuts * sliceCuts> vertices;
    for (int row = 0; row < sliceCuts; ++row) {
        for (int column = 0; column < sliceCuts; ++column) {
            // Only the places are flipped. The texture coordinates stay, which is what mirrors the
            // picture.
            const Vector2 place = Vector2(places[column].x, places[row].y) * Flip();
            vertices[row * sliceCuts + column] = {{place, 0}, {uvs[column].x, uvs[row].y}};
        }
    }

    TriangleBatch batch = FlatStyle();
    batch.vertices = vertices;
    batch.indices = sliceIndices;
    batch.transform = GetNode()->WorldMatrix();
    batch.texture = region.texture;
    list.AddTriangles(batch);
}

Vector2 SpriteRenderer::DrawnSize() const {
    // A size with just one zero side counts as set.
    return size == Vector2() && sprite ? sprite->size / sprite->pixelsPerUnit : size;
}

Rect SpriteRenderer::LocalRect() const {
    // Puts the pivot on the node's origin: a width of 2 with a pivot of 0.5 runs from -1 to 1.
    return {-DrawnSize() * (sprite ? sprite->pivot : Vector2(0.5f)), DrawnSize()};
}

} // namespace engine
