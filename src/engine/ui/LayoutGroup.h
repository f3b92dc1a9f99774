#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/Layout.h"

#include <vector>

namespace engine {

enum class LayoutDirection { Row, Column, Grid };

/// Lines up its node's active children. After changing a field from code, call `MarkDirty`.
///
///     LayoutGroup: {direction: Column, spacing: 18, padding: [24, 12], align: UpperCenter}
class LayoutGroup final : public LayoutPart {
public:
    static void Describe(Type<LayoutGroup>& type);

    /// The length that holds the children and the padding, along an axis: 0 for x, 1 for y.
    float PreferredLength(int axisIndex) const;

    /// Places the children along one axis. `Layout` calls it.
    void Arrange(int axisIndex);

    LayoutDirection direction = LayoutDirection::Row;
    float spacing = 0;
    Insets padding;
    Alignment alignment = Alignment::MiddleCenter;

    /// Whether it gives the children their preferred sizes; otherwise they keep their own.
    bool controlWidth = false;
    bool controlHeight = false;

    /// Whether the children share out the spare room.
    bool expandWidth = false;
    bool expandHeight = false;

    /// For a grid, which fills row by row.
    Vector2 cellSize{100, 100};
    int columns = 3;

private:
    struct Item {
        RectTransform* rect = nullptr;
        float size = 0;
        float flexibility = 0;
    };

    void OnChildrenChanged() override;

    std::vector<Item>& Measure(int axisIndex) const;
    bool RunsAlong(int axisIndex) const;
    bool Controls(int axisIndex) const;
    void ArrangeAlong(int axisIndex, float spare);
    void ArrangeAcross(int axisIndex, float room);
    void ArrangeGrid(int axisIndex, float spare);
    int GridCount(int axisIndex) const;

    /// `offset` runs from the padding at the left, or down from that at the top.
    void Put(RectTransform& rect, int axisIndex, float offset, float length) const;
    void PutInSlot(const Item& item, int axisIndex, float offset, float slot) const;

    mutable std::vector<Item> _items; ///< Scratch space.
};

} // namespace engine
