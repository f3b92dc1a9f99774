/*
 * Reads a tree of described shapes into a flat list, and paints such a list into an image. Reading
 * multiplies placements down through groups and bakes them into the paths, so a shape stands alone
 * afterwards. Painting moves the shapes into pixels, blends their coverage in list order with
 * premultiplied colours, and converts to straight alpha at the end. List order is therefore
 * stacking order, with later shapes on top.
 */
#include "engine/ui/vector/Shape.h"

#include "engine/types/Codec.h"
#include "engine/ui/vector/Coverage.h"
#include "engine/ui/vector/PathData.h"

namespace engine {
namespace {

class ShapeReader {
public:
    explicit ShapeReader(const Table<Color>& colors) : _colors(colors) {}

    void ReadList(const Value& list, const Matrix4& outer) {
        for (const Value& item : list.Items()) {
            item.AllowOnly({"path", "box", "radius", "circle", "ellipse", "star", "group", "fill",
                            "grow", "outline", "line", "width", "fade", "at", "turn", "scale",
                            "around", "mirror"});
            Read(item, outer);
        }
    }

    std::vector<Shape> shapes;

private:
    void Read(const Value& item, const Matrix4& outer) {
        const Matrix4 placement =
            outer * ComposeMatrix({ReadAs(item, "at", Vector2()), 0},
                                  AngleAxis(ReadAs(item, "turn", 0.0f), axis::forward),
                                  Vector3(ReadAs(item, "scale", 1.0f)));
        ReadPlaced(item, placement);

        if (ReadAs(item, "mirror", false)) {
            const Matrix4 mirror = ComposeMatrix({}, {}, {-1, 1, 1});
            // Undoing `outer` leaves the item's own placement, which is then flipped in x within
            // the parent's space: an item at (3, 0) gets a twin at (-3, 0). This needs `outer` to
            // be invertible, which a group with a scale of 0 would prevent.
            ReadPlaced(item, outer * mirror * glm::inverse(outer) * placement);
        }
    }

    void ReadPlaced(const Value& item, const Matrix4& placement) {
        // A group passes on only its placement; other entries beside it, such as a fill or a fade,
        // are not read.
        if (const Value* group = item.Find("group")) {
            ReadList(*group, placement);
            return;
        }

        Shape shape{.path = RepeatAround(ReadOutline(item), ReadAs(item, "around", 1))};
        shape.fade =
            item.Find("fade") ? std::optional(ReadAs<Vector2>(item["fade"])) : std::nullopt;
        shape.isLine = item.Find("line") != nullptr;
        shape.color = ReadColor(item.At(shape.isLine ? "line" : "fill"));
        // Reach is how far the paint extends from the path: half the width for a line, the growth
        // for a fill.
        shape.reach = shape.isLine ? item.At("width").AsFloat() / 2 : ReadAs(item, "grow", 0.0f);

        if (const Value* width = item.Find("outline")) {
            Shape outline = shape;
            outline.color = OutlineColor(*width);
            // Added to the shape's own reach: a line of width 4 with an outline of 1 goes from 2
            // to 3, and so is 6 wide underneath. It is pushed first to lie below the shape.
            outline.reach += width->AsFloat();
            shapes.push_back(outline.Transformed(placement));
        }
        shapes.push_back(shape.Transformed(placement));
    }

    static VectorPath ReadOutline(const Value& item) {
        // The first kind found wins, in the order box, circle, ellipse, star; a path is looked for
        // only when none of them is there.
        if (const Value* box = item.Find("box")) {
            return VectorPath::RoundedBox(ReadAs<Rect>(*box), ReadAs(item, "radius", 0.0f));
        }
        if (const Value* circle = item.Find("circle")) {
            const auto numbers = ReadAs<Vector3>(*circle);
            return VectorPath::Ellipse(Vector2(numbers), Vector2(numbers.z));
        }
        if (const Value* ellipse = item.Find("ellipse")) {
            const auto numbers = ReadAs<Vector4>(*ellipse);
            return VectorPath::Ellipse(Vector2(numbers), {numbers.z, numbers.w});
        }
        if (const Value* star = item.Find("star")) {
            const auto numbers = ReadAs<Vector3>(*star);
            return VectorPath::Star(RoundToInt(numbers.x), numbers.y, numbers.z);
        }
        return ReadPathData(item.At("path"));
    }

    static VectorPath RepeatAround(const VectorPath& path, int count) {
        VectorPath all;
        for (int copy = 0; copy < count; ++copy) {
            // Three copies stand at 0, 120 and 240 degrees around the origin of the item's own
            // space, before it is placed. Sharing one path, they are painted as one shape, so
            // overlaps do not show through a translucent colour.
            const float angle = 360 * static_cast<float>(copy) / static_cast<float>(count);
            all.Append(path.Transformed(glm::mat4_cast(AngleAxis(angle, axis::forward))));
        }
        return all;
    }

    Color ReadColor(const Value& value) const {
        // The sprite's named colours come first; a text that is not among them is read as an
        // ordinary colour.
        const Color* own = value.IsText() ? _colors.Find(value.AsText()) : nullptr;
        return own != nullptr ? *own : ReadAs<Color>(value);
    }

    Color OutlineColor(const Value& where) const {
        const Color* color = _colors.Find("outline");
        if (color == nullptr) {
            where.Fail("the sprite has no colour named \"outline\"");
        }
        return *color;
    }

    const Table<Color>& _colors;
};

/// Lays a shape over colours that are multiplied by their alpha.
void Composite(const Shape& shape, Vector2 middle, Vector2Int size, std::span<Vector4> picture) {
    const Coverage coverage = shape.isLine ? Coverage::OfLine(shape.path, 2 * shape.reach)
                                           : Coverage::OfFill(shape.path, shape.reach);
    const Vector2Int corner = coverage.Corner();
    // Coverage may extend beyond the picture, so only the pixels that both have are visited.
    const Vector2Int first = glm::max(corner, 0);
    const Vector2Int end = glm::min(corner + coverage.Size(), size);
    const Vector4 solid = shape.color.WithAlpha(1).ToVector();

    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            float alpha = shape.color.a * coverage.At(x - corner.x, y - corner.y);
            if (shape.fade) {
                const float distance = glm::distance(Vector2(x, y) + 0.5f, middle);
                // Full strength up to the first distance, nothing from the second on. Distances
                // are measured from the origin of the whole drawing, not from the shape's own
                // position.
                alpha *= 1 - SmoothStep(shape.fade->x, shape.fade->y, distance);
            }
            Vector4& pixel = picture[static_cast<std::size_t>(y) * size.x + x];
            // With `solid` at alpha 1, this one step blends both the colour and the alpha: 0.5
            // over an empty pixel gives 0.5, and another 0.5 over that gives 0.75.
            pixel = LerpUnclamped(pixel, solid, alpha);
        }
    }
}

/// A transparent pixel takes its neighbours' colour, so that filtering gives the edge no fringe.
Pixel StraightPixel(std::span<const Vector4> picture, Vector2Int size, int x, int y) {
    constexpr float faintest = 0.002f;
    const auto at = [&](int column, int row) {
        const auto rowStart = static_cast<std::size_t>(Clamp(row, 0, size.y - 1)) * size.x;
        return picture[rowStart + Clamp(column, 0, size.x - 1)];
    };

    const float alpha = at(x, y).a;
    const Vector4 sum =
        alpha > faintest ? at(x, y) : at(x - 1, y) + at(x + 1, y) + at(x, y - 1) + at(x, y + 1);
    // Dividing the sum by its alpha weights neighbours by how solid they are: one red neighbour at
    // 0.5 among empty ones gives pure red. White stands in where nothing is near, which also
    // avoids dividing by almost zero.
    const Vector3 color = sum.a > faintest ? Vector3(sum) / sum.a : Vector3(1);
    return Pixel::From({color.r, color.g, color.b, alpha});
}

} // namespace

std::vector<Shape> Shape::ReadAll(const Value& list, const Table<Color>& colors) {
    ShapeReader reader(colors);
    reader.ReadList(list, Matrix4());
    // The move is needed, as a member is not moved out by a plain return.
    return std::move(reader.shapes);
}

Image Shape::Rasterise(std::span<const Shape> shapes, const Matrix4& toPixels, Vector2Int size) {
    std::vector<Vector4> picture(static_cast<std::size_t>(size.x) * size.y);
    for (const Shape& shape : shapes) {
        // The matrix's last column is where the drawing's origin lands in pixels, and fades are
        // centred there.
        Composite(shape.Transformed(toPixels), Vector2(toPixels[3]), size, picture);
    }

    Image image = Image::Filled(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Has to wait until all shapes are blended, as it reads neighbouring pixels too.
            image.At(x, y) = StraightPixel(picture, size, x, y);
        }
    }
    return image;
}

Shape Shape::Transformed(const Matrix4& matrix) const {
    // The length of the first axis stands for the scale in both directions, so the matrix must
    // scale evenly. A mirrored one still gives a positive length, and reach keeps its sign.
    const float scale = glm::length(Vector2(matrix[0]));
    return {path.Transformed(matrix), color, isLine, reach * scale,
            fade ? std::optional(*fade * scale) : std::nullopt};
}

Rect Shape::GetBounds() const {
    const Rect bounds = path.GetBounds();
    // Includes the reach, so that lines, growth and outlines are not cut off at the bare path.
    return Rect::FromCorners(bounds.Min() - reach, bounds.Max() + reach);
}

} // namespace engine
