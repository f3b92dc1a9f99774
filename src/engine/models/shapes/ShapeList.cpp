/*
 * Turns a parsed `Value` into shape lines or a figure, and back. `ReadLine` and `ReadLines` call
 * each other to follow the nesting, while `ReadShape` parses each text. What that parser throws is
 * caught here and reported through the `Value`. The written value is kept beside the parsed lines
 * in one shared block, so writing a list needs no formatting.
 */
#include "engine/models/shapes/ShapeList.h"

#include "engine/models/shapes/ShapeKind.h"
#include "engine/models/shapes/ShapeReader.h"

#include <fmt/format.h>

namespace engine {

namespace {

std::vector<ShapeLine> ReadLines(const Value& list);

/// A line is a text, or a map of one text to the lines nested in it.
ShapeLine ReadLine(const Value& line) {
    const bool hasChildren = line.IsMap() && line.Size() == 1;
    const std::string& text = hasChildren ? line.Members().front().key : line.AsText();

    ShapeLine shape;
    try {
        shape = ReadShape(text);
    } catch (const std::invalid_argument& error) {
        line.Fail(error.what());
    }
    shape.location = line.Location();

    if (hasChildren) {
        // A usage that ends in "..." marks a kind that holds nested lines.
        if (!shape.kind->usage.ends_with("...")) {
            line.Fail(fmt::format("a '{}' cannot hold other lines", shape.kind->Word()));
        }
        shape.children = ReadLines(line.Members().front().value);
    }
    return shape;
}

std::vector<ShapeLine> ReadLines(const Value& list) {
    std::vector<ShapeLine> shapes;
    for (const Value& line : list.Items()) {
        shapes.push_back(ReadLine(line));
    }
    return shapes;
}

} // namespace

ShapeList ShapeList::FromValue(const Value& value) {
    ShapeList list;
    // The value is stored as written, so `ToValue` gives back named figures and options
    // unexpanded.
    list._lines = std::make_shared<const Lines>(Lines{value, ReadLines(value)});
    return list;
}

Value ShapeList::ToValue() const {
    return _lines ? _lines->written : Value::List();
}

std::span<const ShapeLine> ShapeList::Shapes() const {
    return _lines ? std::span(_lines->shapes) : std::span<const ShapeLine>();
}

Figure Figure::FromValue(const Value& value) {
    try {
        // Read as a line of the kind `taken`, so "circle 3" becomes "taken circle 3", and options
        // such as `grow` work too.
        return {ReadShape("taken " + value.AsText()).points};
    } catch (const std::invalid_argument&) {
        value.Fail("expected a figure, such as '0,0 8,1 7,6' or 'circle 3'");
    }
}

Value Figure::ToValue() const {
    std::string text;
    for (const Vector2& point : points) {
        // A named figure is written as its points, not its name.
        text += fmt::format("{}{},{}", text.empty() ? "" : " ", point.x, point.y);
    }
    return text;
}

} // namespace engine
