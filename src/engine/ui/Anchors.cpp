/*
 * Turns the short forms that content allows for anchors and insets into full values, and writes
 * them back as four plain numbers. Reading tells the forms apart by whether the value is text and
 * by its size.
 */
#include "engine/ui/Anchors.h"

#include "engine/types/Codec.h"

#include <array>

namespace engine {
namespace {

struct AnchorPreset {
    std::string_view name;
    Anchors anchors;
};

// Y grows upwards, so the top is 1. A band has corners that differ on one axis only: `fillTop`
// runs from x 0 to 1 and stays at y 1, so it stretches in width but not in height.
const std::array<AnchorPreset, 16> anchorPresets{{
    {"center", Anchors::Point({0.5f, 0.5f})},
    {"top", Anchors::Point({0.5f, 1})},
    {"bottom", Anchors::Point({0.5f, 0})},
    {"left", Anchors::Point({0, 0.5f})},
    {"right", Anchors::Point({1, 0.5f})},
    {"topLeft", Anchors::Point({0, 1})},
    {"topRight", Anchors::Point({1, 1})},
    {"bottomLeft", Anchors::Point({0, 0})},
    {"bottomRight", Anchors::Point({1, 0})},
    {"fill", Anchors::Fill()},
    {"fillTop", {{0, 1}, {1, 1}}},
    {"fillBottom", {{0, 0}, {1, 0}}},
    {"fillLeft", {{0, 0}, {0, 1}}},
    {"fillRight", {{1, 0}, {1, 1}}},
    {"fillRow", {{0, 0.5f}, {1, 0.5f}}},
    {"fillColumn", {{0.5f, 0}, {0.5f, 1}}},
}};

} // namespace

Anchors Anchors::FromValue(const Value& value) {
    if (value.IsText()) {
        const auto preset = std::ranges::find(anchorPresets, value.AsText(), &AnchorPreset::name);
        if (preset == anchorPresets.end()) {
            value.Fail("expected an anchor such as center, topLeft or fill");
        }
        return preset->anchors;
    }
    if (value.Size() == 2) {
        return Point(ReadAs<Vector2>(value));
    }
    const auto numbers = ReadAs<Vector4>(value);
    return {{numbers.x, numbers.y}, {numbers.z, numbers.w}};
}

// A preset's name is not kept: `top` is written as [0.5, 1, 0.5, 1], which reads back as equal
// anchors.
Value Anchors::ToValue() const {
    return Value::List({min.x, min.y, max.x, max.y});
}

Insets Insets::FromValue(const Value& value) {
    if (value.Size() == 2) {
        const auto pair = ReadAs<Vector2>(value);
        // The pair serves opposite edges: [10, 20] gives 10 left and right, 20 top and bottom.
        return {pair.x, pair.y, pair.x, pair.y};
    }
    const auto numbers = ReadAs<Vector4>(value);
    return {numbers.x, numbers.y, numbers.z, numbers.w};
}

Value Insets::ToValue() const {
    return Value::List({left, top, right, bottom});
}

} // namespace engine
