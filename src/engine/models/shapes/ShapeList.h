#pragma once

#include "engine/models/shapes/ShapeLine.h"

#include <memory>

namespace engine {

/// A field that holds lines of shapes. They are checked as they are read, and copies share them.
class ShapeList {
public:
    /// Throws `DataError`.
    static ShapeList FromValue(const Value& value);
    Value ToValue() const;

    std::span<const ShapeLine> Shapes() const;
    bool empty() const { return Shapes().empty(); }

private:
    struct Lines {
        Value written;
        std::vector<ShapeLine> shapes;
    };

    std::shared_ptr<const Lines> _lines;
};

/// A field that holds a figure, written as in a line of shapes: "0,0 8,1 7,6" or "circle 3".
struct Figure {
    static Figure FromValue(const Value& value);
    Value ToValue() const;

    bool empty() const { return points.empty(); }

    outline::Points points;
};

} // namespace engine
