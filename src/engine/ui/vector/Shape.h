#pragma once

#include "engine/base/Color.h"
#include "engine/base/Table.h"
#include "engine/base/Value.h"
#include "engine/graphics/Image.h"
#include "engine/ui/vector/VectorPath.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

/// One layer of a vector drawing: a path, filled or traced in one colour.
struct Shape {
    /// The layers of a list of shapes in content (see docs/ui.md), from the back to the front.
    /// `colors` are looked up before the palette's.
    static std::vector<Shape> ReadAll(const Value& list, const Table<Color>& colors);

    /// Paints layers onto a transparent picture. `toPixels` must scale both axes alike.
    static Image Rasterise(std::span<const Shape> shapes, const Matrix4& toPixels, Vector2Int size);

    Shape Transformed(const Matrix4& matrix) const;

    /// Of all that it covers.
    Rect GetBounds() const;

    VectorPath path;
    Color color;
    bool isLine = false;
    float reach = 0; ///< Beyond the path: half a line's width, or how far a fill is grown.

    /// The distances from the middle of the picture over which it fades to nothing.
    std::optional<Vector2> fade;
};

} // namespace engine
