/*
 * Draws lines by unfolding the patterns of each into copies, then handing each copy to its kind or
 * painting its ready form. Kinds with nested lines call DrawShapes again, so the recursion follows
 * the nesting.
 */
#include "engine/models/shapes/ShapeLine.h"

#include "engine/models/shapes/ShapeKind.h"

namespace engine {

namespace {

void DrawOnce(const ShapeLine& shape, const Brush& outer, const Occurrence& occurrence) {
    // The condition is a colour name, and the line is left out when that stands for no colour.
    if (!shape.condition.empty() && !outer.Colors().Resolve(shape.condition)) {
        return;
    }

    const Brush brush = (shape.isOnWater ? outer.OnWater() : outer)
                            .At(shape.position, FromEuler(shape.angles), shape.scale)
                            .With(shape.finish);
    if (shape.kind->draw != nullptr) {
        shape.kind->draw(shape, brush, occurrence);
    } else {
        brush.Paint(shape.name, shape.form, occurrence.index);
    }
}

/// The last pattern is the outermost.
void DrawCopies(const ShapeLine& shape, std::span<const ShapeLine::Pattern> patterns,
                const Brush& brush, const Occurrence& occurrence) {
    if (patterns.empty()) {
        DrawOnce(shape, brush, occurrence);
        return;
    }

    // Inner copies count on from the outer copy's number: two outer copies of three give 0 1 2 and
    // 1 2 3, so two colours make a chequerboard.
    int index = occurrence.index;
    for (const ShapeLine::Copy& copy : patterns.back()) {
        DrawCopies(shape, patterns.first(patterns.size() - 1),
                   brush.At(copy.position, copy.rotation, copy.scale),
                   {index++, occurrence.suffix + copy.suffix, occurrence.depth});
    }
}

} // namespace

void ShapeLine::Fail(std::string_view message) const {
    Value place;
    place.SetLocation(location);
    place.Fail(message);
}

void DrawShapes(std::span<const ShapeLine> shapes, const Brush& brush, const Occurrence& outer) {
    for (const ShapeLine& shape : shapes) {
        // Errors about colours and pieces do not know their line, so its place is added here.
        try {
            DrawCopies(shape, shape.patterns, brush, outer);
        } catch (const std::invalid_argument& error) {
            shape.Fail(error.what());
        }
    }
}

} // namespace engine
