/*
 * Builds a roof from boxes: two slopes of tiles with boards at their ends, and a ridge on top.
 * DrawRoof turns a brush so that x runs down each slope, and the helpers lay out their boxes in
 * that flat space. The tiles draw on the brush's shared random source, so changing their number or
 * order shifts what later shapes get from it.
 */
#include "engine/models/shapes/Roof.h"

#include "engine/models/geometry/Primitives.h"

namespace engine {

namespace {

// The values are passed to Paint as its choice, so they follow the order of the line's colours.
enum RoofColor { TileColor, DarkTileColor, BoardColor };

constexpr float eavesOverhang = 0.32f;
constexpr float gableOverhang = 0.25f;

/// The brush lies on the ridge, with x running down the slope. Every other row is shifted by half
/// a tile, and each tile laps over the one below.
void DrawTiles(const ShapeLine& shape, const Brush& slope, float slopeLength) {
    constexpr float usualWidth = 0.8f;
    constexpr float lap = 0.1f;
    constexpr float thickness = 0.15f;
    constexpr float bevel = 0.045f;
    constexpr float lift = 6.3f;
    constexpr float darkShare = 0.22f;

    const int rows = std::max(1, RoundToInt(shape.NumberOr(3, 3)));
    const float span = shape.Size().z + 2 * gableOverhang;
    const int columns = std::max(1, RoundToInt(span / usualWidth));
    const Vector2 tile(slopeLength / rows, span / columns);

    for (int row = 0; row < rows; ++row) {
        // With a span of 4.5 and 6 columns a tile is 0.75 wide. An odd row has 7: the first starts
        // at -0.375 and is cut at 0, the last is cut at 4.5.
        for (int column = 0; column < columns + row % 2; ++column) {
            const float start = (column - row % 2 * 0.5f) * tile.y;
            const float from = std::max(start, 0.0f);
            const float to = std::min(start + tile.y, span);
            const bool isDark = slope.Chance().Fraction() < darkShare;

            slope
                .At({(row + 0.52f) * tile.x, 0.06f, (from + to - span) / 2},
                    FromEuler({0, 0, lift}))
                .Paint(shape.name, primitives::Box({tile.x + lap, thickness, to - from}, bevel),
                       isDark ? DarkTileColor : TileColor);
        }
    }
}

void DrawBargeBoards(const ShapeLine& shape, const Brush& slope, float slopeLength) {
    const Form board = primitives::Box({slopeLength + 0.04f, 0.22f, 0.14f}, 0.04f);
    const float reach = shape.Size().z / 2 + gableOverhang - 0.02f;
    for (const float z : {-reach, reach}) {
        slope.At({slopeLength / 2 - 0.02f, -0.06f, z}).Paint(shape.name, board, BoardColor);
    }
}

} // namespace

void DrawRoof(const ShapeLine& shape, const Brush& brush) {
    const Vector3 size = shape.Size();
    const float pitch = std::atan2(size.y, size.x / 2) * radiansToDegrees;
    // A width of 8 and a height of 3 give a slope of 5, or 5.32 with the overhang.
    const float slopeLength = std::hypot(size.y, size.x / 2) + eavesOverhang;

    for (const float yaw : {0.0f, 180.0f}) {
        const Brush slope = brush.At({0, size.y + 0.08f, 0}, FromEuler({0, yaw, -pitch}));
        DrawTiles(shape, slope, slopeLength);
        DrawBargeBoards(shape, slope, slopeLength);
    }

    const Form ridge = primitives::Box({0.3f, 0.22f, size.z + 0.68f}, 0.08f);
    brush.At({0, size.y + 0.17f, 0}).Paint(shape.name, ridge, DarkTileColor);
}

} // namespace engine
