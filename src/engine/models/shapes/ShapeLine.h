#pragma once

#include "engine/base/Value.h"
#include "engine/models/shapes/Brush.h"

namespace engine {

struct ShapeKind;

/// One line of a model, such as `box cream 2.8 1.7 2.6 at 0 0.2 0`, with the lines nested in it.
/// docs/models.md describes the notation.
struct ShapeLine {
    /// One of the places where a line that repeats or mirrors is drawn.
    struct Copy {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale{1, 1, 1};
        std::string suffix; ///< Tells the copies of a named part apart.
    };

    /// One `mirror`, `repeat` or `ring`. Each multiplies the copies made before it.
    using Pattern = std::vector<Copy>;

    /// Throws a `DataError` that names the line's place.
    [[noreturn]] void Fail(std::string_view message) const;

    Vector3 Size() const { return {numbers[0], numbers[1], numbers[2]}; }

    /// An optional number.
    float NumberOr(std::size_t index, float fallback) const {
        return index < numbers.size() ? numbers[index] : fallback;
    }

    const ShapeKind* kind = nullptr;
    std::string name; ///< Its colour, its model or its part, depending on the kind.
    std::vector<float> numbers;
    outline::Points points;

    Vector3 position;
    Vector3 angles;
    Vector3 scale{1, 1, 1};
    std::vector<Pattern> patterns;

    std::optional<float> bevel;
    std::optional<int> sides;
    bool isFaceted = false;
    bool isOnWater = false;
    Finish finish;
    std::string material;
    std::string condition;        ///< A colour: the line is left out when it is `none`.
    Table<std::string> arguments; ///< The colours handed to a sub-model.

    Form form; ///< Of a primitive: made once, however often it is drawn.
    std::vector<ShapeLine> children;
    SourceLocation location;
};

/// Which copy of a line is being drawn.
struct Occurrence {
    int index = 0;
    std::string suffix;
    int depth = 0; ///< How many sub-models deep it is.
};

/// Draws every copy of every line. Throws `DataError`.
void DrawShapes(std::span<const ShapeLine> shapes, const Brush& brush,
                const Occurrence& outer = {});

} // namespace engine
