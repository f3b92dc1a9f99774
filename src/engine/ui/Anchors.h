#pragma once

#include "engine/base/Math.h"
#include "engine/base/Value.h"

namespace engine {

/// Where a rectangle is tied to its parent's, as fractions of that from its bottom left corner.
///
/// In content: `center`, `top`, `bottom`, `left`, `right`, `topLeft`, `topRight`, `bottomLeft`,
/// `bottomRight`; `fill`; a stretched band, `fillTop`, `fillBottom`, `fillLeft`, `fillRight`,
/// `fillRow` or `fillColumn`; a point `[x, y]`; or `[minX, minY, maxX, maxY]`.
struct Anchors {
    Vector2 min{0.5f, 0.5f};
    Vector2 max{0.5f, 0.5f};

    static Anchors Point(Vector2 point) { return {point, point}; }
    static Anchors Fill() { return {{0, 0}, {1, 1}}; }

    static Anchors FromValue(const Value& value);
    Value ToValue() const;
    bool operator==(const Anchors&) const = default;
};

/// Space along the four edges. In content: one number, `[sides, ends]` or
/// `[left, top, right, bottom]`.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vector2 Min() const { return {left, bottom}; }
    Vector2 Max() const { return {right, top}; }
    Vector2 Total() const { return Min() + Max(); }

    static Insets FromValue(const Value& value);
    Value ToValue() const;
    bool operator==(const Insets&) const = default;
};

} // namespace engine
