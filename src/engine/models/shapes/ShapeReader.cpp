/*
 * Parses one line of shape notation into a `ShapeLine`. The first word picks a kind, whose usage
 * text then serves as a small grammar for the operands, and the remaining words are options looked
 * up in a table. Everything draws from one `Words` cursor, so each reader must take exactly the
 * words that belong to it. Errors are `std::invalid_argument`. The kind's form is made last, from
 * the finished line.
 */
#include "engine/models/shapes/ShapeReader.h"

#include "engine/models/geometry/Primitives.h"
#include "engine/models/shapes/ShapeKind.h"
#include "engine/models/shapes/Words.h"

#include <fmt/format.h>

#include <cctype>

namespace engine {

namespace {

template <class Entry, std::size_t count>
const Entry* FindByWord(const Entry (&entries)[count], std::string_view word) {
    const Entry* found = std::ranges::find(entries, word, &Entry::word);
    return found == std::end(entries) ? nullptr : found;
}

// Figures

outline::Points ReadCircle(Words& words) {
    const float radius = words.TakeNumber();
    // Half again as many sides as `SidesFor` gives for this radius.
    return outline::Circle(radius, primitives::SidesFor(radius) * 3 / 2);
}

outline::Points ReadRectangle(Words& words) {
    const Vector2 half = words.TakeVector2() / 2.0f;
    // The corners run in order around the centre: a size of 4 by 2 gives (2,1), (-2,1), (-2,-1),
    // (2,-1).
    return {half, {-half.x, half.y}, -half, {half.x, -half.y}};
}

outline::Points ReadRounded(Words& words) {
    // Taken in a statement of its own, because the order in which call arguments are evaluated is
    // not fixed and the radius must be read second.
    const Vector2 size = words.TakeVector2();
    return outline::RoundedRectangle(size, words.TakeNumber());
}

outline::Points ReadArch(Words& words) {
    return outline::Arch(words.TakeVector2());
}

outline::Points ReadBlob(Words& words) {
    const float radius = words.TakeNumber();
    // Seeded from the radius, so a line draws the same blob each time it is read: a radius of 2.5
    // gives the seed 2500. Two blobs of one radius are alike.
    Random random(RoundToInt(radius * 1000));
    return outline::Blob(random, radius, 0.18f, 6, 1);
}

template <outline::Points (*make)(float, float, int)>
outline::Points ReadToothed(Words& words) {
    const Vector2 radii = words.TakeVector2();
    return make(radii.x, radii.y, words.TakeCount());
}

struct NamedFigure {
    std::string_view word;
    outline::Points (*read)(Words& words);
};

constexpr NamedFigure namedFigures[] = {
    {"circle", ReadCircle},
    {"rectangle", ReadRectangle},
    {"rounded", ReadRounded},
    {"arch", ReadArch},
    {"blob", ReadBlob},
    {"star", ReadToothed<outline::Star>},
    {"petals", ReadToothed<outline::Petals>},
    {"gear", ReadToothed<outline::Gear>},
    {"saw", ReadToothed<outline::SawBlade>},
};

outline::Points ReadPoints(Words& words, std::size_t fewest) {
    // At the end of the line `Peek` is empty and matches no figure. A named figure returns here,
    // so `fewest` applies to written points alone.
    if (const NamedFigure* figure = FindByWord(namedFigures, words.Peek())) {
        words.Take();
        return figure->read(words);
    }

    outline::Points points;
    // Stops at the first word without a comma and leaves it for the operands or options that
    // follow. A word with a comma that is not a point throws instead.
    while (const std::optional<Vector2> point = words.TryPoint()) {
        points.push_back(*point);
    }
    if (points.size() < fewest) {
        throw std::invalid_argument(fmt::format("expected {} points or more", fewest));
    }
    return points;
}

// Options

Vector3 ReadAxis(Words& words) {
    const std::string_view name = words.Take();
    if (name != "x" && name != "y" && name != "z") {
        throw std::invalid_argument(fmt::format("expected x, y or z, found '{}'", name));
    }
    // The comparisons become 0 or 1, so "y" gives (0, 1, 0).
    return {name == "x", name == "y", name == "z"};
}

void ReadScale(ShapeLine& shape, Words& words) {
    const float x = words.TakeNumber();
    // One number scales all axes alike; a second one makes the third compulsory. "scale 2" gives
    // (2, 2, 2), and "scale 1 2" fails.
    const std::optional<float> y = words.TryNumber();
    shape.scale = y ? Vector3(x, *y, words.TakeNumber()) : Vector3(x);
    // The product is 0 as soon as one axis is. Negative scales pass.
    if (shape.scale.x * shape.scale.y * shape.scale.z == 0) {
        throw std::invalid_argument("a scale cannot be 0");
    }
}

/// The copy on the positive side is the right, upper or front one.
void ReadMirror(ShapeLine& shape, Words& words) {
    const Vector3 normal = ReadAxis(words);
    std::string sides = normal.x > 0 ? "RL" : (normal.y > 0 ? "UD" : "FB");
    // The first copy is the line as written, so its letter must name the side it stands on. With
    // "at -2 0 0 mirror x" the dot product is -2 and "RL" turns into "LR": the original is L and
    // its reflection R. The position counts as read so far, and 0 counts as the positive side.
    if (glm::dot(shape.position, normal) < 0) {
        std::ranges::reverse(sides);
    }
    // Taking twice the normal from 1 flips that axis alone: for x the scale is (-1, 1, 1).
    shape.patterns.push_back({{.suffix = sides.substr(0, 1)},
                              {.scale = Vector3(1) - normal * 2.0f, .suffix = sides.substr(1)}});
}

void ReadRepeat(ShapeLine& shape, Words& words) {
    const int count = words.TakeCount();
    const Vector3 step = words.TakeVector3();

    ShapeLine::Pattern& pattern = shape.patterns.emplace_back();
    for (int i = 0; i < count; ++i) {
        // The first copy stays in place. "repeat 3 2 0 0" puts copies at x = 0, 2 and 4, with the
        // suffixes 1, 2 and 3.
        pattern.push_back({.position = step * float(i), .suffix = std::to_string(i + 1)});
    }
}

void ReadRing(ShapeLine& shape, Words& words) {
    const int count = words.TakeCount();
    const Vector3 around = ReadAxis(words);

    ShapeLine::Pattern& pattern = shape.patterns.emplace_back();
    for (int i = 0; i < count; ++i) {
        // Dividing by the count, not by one less, keeps the last copy off the first: 4 copies
        // stand at 0, 90, 180 and 270 degrees. The float factor comes first, so the division is
        // not cut to whole numbers.
        pattern.push_back(
            {.rotation = AngleAxis(360.0f * i / count, around), .suffix = std::to_string(i + 1)});
    }
}

void ReadSmooth(ShapeLine& shape, Words& words) {
    constexpr int mostPasses = 4;
    // A kind whose usage ends with "<figure>" has an outline that closes on itself; other points
    // are an open course with two ends.
    const bool isClosed = shape.kind->usage.ends_with("<figure>");
    if (shape.points.empty()) {
        throw std::invalid_argument("only points can be smoothed");
    }
    // More than four passes are accepted but cut to four, so "smooth 9" does the same as "smooth
    // 4".
    shape.points = outline::Smoothed(shape.points, std::min(words.TakeCount(), mostPasses),
                                     isClosed ? outline::Ends::Closed : outline::Ends::Open);
}

struct ShapeOption {
    std::string_view word;
    void (*read)(ShapeLine& shape, Words& words);
};

// Options take effect in the order written. Most set a field, so a later one replaces an earlier
// one: "turn 10 20 30 pitch 5" leaves (5, 20, 30). `smooth` and `grow` rework the points at once,
// so swapping them can change the outline, while `mirror`, `repeat` and `ring` each add a pattern.
constexpr ShapeOption shapeOptions[] = {
    {"at", [](ShapeLine& shape, Words& words) { shape.position = words.TakeVector3(); }},
    {"turn", [](ShapeLine& shape, Words& words) { shape.angles = words.TakeVector3(); }},
    {"pitch", [](ShapeLine& shape, Words& words) { shape.angles.x = words.TakeNumber(); }},
    {"yaw", [](ShapeLine& shape, Words& words) { shape.angles.y = words.TakeNumber(); }},
    {"roll", [](ShapeLine& shape, Words& words) { shape.angles.z = words.TakeNumber(); }},
    {"scale", ReadScale},
    {"mirror", ReadMirror},
    {"repeat", ReadRepeat},
    {"ring", ReadRing},
    {"smooth", ReadSmooth},
    {"grow", [](ShapeLine& shape,
                Words& words) { shape.points = outline::Grown(shape.points, words.TakeNumber()); }},
    {"bevel", [](ShapeLine& shape, Words& words) { shape.bevel = words.TakeNumber(); }},
    {"sides", [](ShapeLine& shape, Words& words) { shape.sides = words.TakeCount(); }},
    {"faceted", [](ShapeLine& shape, Words&) { shape.isFaceted = true; }},
    {"clean", [](ShapeLine& shape, Words&) { shape.finish.isClean = true; }},
    {"glow", [](ShapeLine& shape, Words&) { shape.finish.glows = true; }},
    {"flat",
     [](ShapeLine& shape, Words&) { shape.finish.isClean = shape.finish.isShadowless = true; }},
    {"afloat", [](ShapeLine& shape, Words&) { shape.isOnWater = true; }},
    {"material", [](ShapeLine& shape, Words& words) { shape.material = words.Take(); }},
    {"if", [](ShapeLine& shape, Words& words) { shape.condition = words.Take(); }},
};

void ReadOption(ShapeLine& shape, Words& words) {
    const std::string_view word = words.Take();
    const std::size_t equals = word.find('=');

    // Tested before the table, so that a sub-model's colours may have any name. "roof=brick"
    // stores "brick" under "roof", split at the first equals sign. On other kinds such a word is
    // an unknown option.
    if (equals != std::string_view::npos && shape.kind->Word() == "use") {
        shape.arguments[word.substr(0, equals)] = word.substr(equals + 1);
    } else if (const ShapeOption* option = FindByWord(shapeOptions, word)) {
        option->read(shape, words);
    } else {
        throw std::invalid_argument(fmt::format("unknown option '{}'", word));
    }
}

// What the kind takes

void ReadOperand(std::string_view operand, ShapeLine& shape, Words& words) {
    // The operand's spelling in the usage tells what to read: angle brackets mean points, square
    // brackets an optional number, a capital first letter a name, and "..." nothing, since nested
    // lines come from outside the text. Anything else is a required number.
    if (operand.starts_with('<')) {
        // A course needs two points, an area three.
        shape.points = ReadPoints(words, operand == "<line>" ? 2 : 3);
    } else if (operand.starts_with('[')) {
        // When the next word is no number, nothing is stored or taken. Later code finds numbers by
        // index, so a missing one shows as a shorter list, which `NumberOr` covers.
        if (const std::optional<float> number = words.TryNumber()) {
            shape.numbers.push_back(*number);
        }
    } else if (std::isupper(operand.front()) != 0) {
        shape.name = words.Take();
    } else if (operand != "...") {
        shape.numbers.push_back(words.TakeNumber());
    }
}

void ReadOperands(ShapeLine& shape, Words& words) {
    Words operands(shape.kind->usage);
    // The first word of a usage is the kind's own word, which `ReadShape` has already taken from
    // the line.
    operands.Take();
    try {
        while (!operands.AreUsedUp()) {
            ReadOperand(operands.Take(), shape, words);
        }
    } catch (const std::invalid_argument& error) {
        // Puts the usage before the message, so the reader of the error sees what the kind
        // expects.
        throw std::invalid_argument(fmt::format("{}: {}", shape.kind->usage, error.what()));
    }
}

} // namespace

ShapeLine ReadShape(std::string_view line) {
    Words words(line);
    const std::string_view word = words.Take();

    ShapeLine shape;
    shape.kind = ShapeKind::Find(word);
    if (shape.kind == nullptr) {
        throw std::invalid_argument(fmt::format("unknown shape '{}'", word));
    }

    // The kind must be known first, because its usage drives this step. Options come after the
    // operands because `smooth` and `grow` work on points already read.
    ReadOperands(shape, words);
    while (!words.AreUsedUp()) {
        ReadOption(shape, words);
    }

    // Comes after the options, so the form can take `bevel`, `sides` and the final points into
    // account. A kind without `make` keeps an empty form. Nested lines are not there yet:
    // `ReadLine` adds them afterwards.
    if (shape.kind->make != nullptr) {
        const Form smooth = shape.kind->make(shape);
        shape.form = shape.isFaceted ? smooth.Faceted() : smooth;
    }
    return shape;
}

} // namespace engine
