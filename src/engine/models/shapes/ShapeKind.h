#pragma once

#include "engine/models/shapes/ShapeLine.h"

namespace engine {

/// What the first word of a line stands for. A primitive has `make`; anything else has `draw`.
struct ShapeKind {
    /// Null for an unknown word.
    static const ShapeKind* Find(std::string_view word);

    std::string_view Word() const { return usage.substr(0, usage.find(' ')); }

    /// How the line is written, which is also what it is checked against: a capitalised word is a
    /// name, a small one is a number (optional in brackets), `<figure>` and `<line>` are points,
    /// and `...` allows nested lines.
    std::string_view usage;

    Form (*make)(const ShapeLine& shape) = nullptr;
    void (*draw)(const ShapeLine& shape, const Brush& brush,
                 const Occurrence& occurrence) = nullptr;
};

} // namespace engine
