/*
 * Measures a node's children along one axis and places them in a row, a column or a grid. Arrange
 * first calls PreferredLength, which refills the shared _items through Measure; the placing
 * methods then read that list, so they must not run without it. The space left beyond the
 * preferred length is shared among flexible children or set aside by the alignment. All placing
 * ends in Put, which changes only the axis in hand.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/SizeFitter.h"

namespace engine {
namespace {

float LengthOfRun(int count, float total, float spacing) {
    // Three items totalling 300 with spacing 10 make 320. Without items there are no gaps, rather
    // than minus one.
    return total + spacing * static_cast<float>(std::max(count - 1, 0));
}

bool FitsItself(const Node& node, int axisIndex) {
    const Ref<SizeFitter> fitter = node.Find<SizeFitter>();
    return fitter && fitter->IsEnabled() && (axisIndex == 0 ? fitter->width : fitter->height);
}

} // namespace

SKERRY_REGISTER(LayoutGroup);

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
    type.Field("direction", &LayoutGroup::direction);
    type.Field("spacing", &LayoutGroup::spacing);
    type.Field("padding", &LayoutGroup::padding);
    type.Field("align", &LayoutGroup::alignment);
    type.Field("controlWidth", &LayoutGroup::controlWidth);
    type.Field("controlHeight", &LayoutGroup::controlHeight);
    type.Field("expandWidth", &LayoutGroup::expandWidth);
    type.Field("expandHeight", &LayoutGroup::expandHeight);
    type.Field("cellSize", &LayoutGroup::cellSize);
    type.Field("columns", &LayoutGroup::columns);
}

float LayoutGroup::PreferredLength(int axisIndex) const {
    float sum = 0;
    float longest = 0;
    for (const Item& item : Measure(axisIndex)) {
        sum += item.size;
        longest = std::max(longest, item.size);
    }

    float length = longest;
    if (direction == LayoutDirection::Grid) {
        // A grid's length comes from its cells; the children's own sizes do not count.
        const int count = GridCount(axisIndex);
        length = LengthOfRun(count, static_cast<float>(count) * cellSize[axisIndex], spacing);
    } else if (RunsAlong(axisIndex)) {
        length = LengthOfRun(static_cast<int>(_items.size()), sum, spacing);
    }
    return length + padding.Total()[axisIndex];
}

void LayoutGroup::Arrange(int axisIndex) {
    const float length = GetRect()->Size()[axisIndex];
    // Negative when the children need more than there is. This call also fills _items for the
    // methods below.
    const float spare = length - PreferredLength(axisIndex);

    if (direction == LayoutDirection::Grid) {
        ArrangeGrid(axisIndex, spare);
    } else if (RunsAlong(axisIndex)) {
        ArrangeAlong(axisIndex, spare);
    } else {
        // Across the run each child has the whole inner length to itself, so spare is not used.
        ArrangeAcross(axisIndex, length - padding.Total()[axisIndex]);
    }
}

void LayoutGroup::OnChildrenChanged() {
    MarkDirty();
}

std::vector<LayoutGroup::Item>& LayoutGroup::Measure(int axisIndex) const {
    // An expand flag counts as a flexibility of at least 1 for each child, even one without a
    // layout element.
    const float leastFlexibility = (axisIndex == 0 ? expandWidth : expandHeight) ? 1 : 0;

    _items.clear();
    for (const std::unique_ptr<Node>& child : GetNode()->ChildList()) {
        const Ref<RectTransform> rect = child->Find<RectTransform>();
        const Ref<LayoutElement> element = child->Find<LayoutElement>();
        const bool asks = element && element->IsEnabled();
        if (!rect || !child->IsActiveSelf() || (asks && element->IgnoresLayout())) {
            continue;
        }

        // A child with its own fitter is resized only later, when the layout reaches it, so its
        // present size may be out of date and its preferred length is used instead.
        const bool isFitted = Controls(axisIndex) || FitsItself(*child, axisIndex);
        const float size =
            isFitted ? Layout::PreferredLength(*rect, axisIndex) : rect->SizeDelta()[axisIndex];
        const float flexibility = asks ? element->Flexibility()[axisIndex] : 0;
        _items.push_back({rect.Get(), size, std::max(flexibility, leastFlexibility)});
    }
    return _items;
}

bool LayoutGroup::RunsAlong(int axisIndex) const {
    return direction == (axisIndex == 0 ? LayoutDirection::Row : LayoutDirection::Column);
}

bool LayoutGroup::Controls(int axisIndex) const {
    return axisIndex == 0 ? controlWidth : controlHeight;
}

void LayoutGroup::ArrangeAlong(int axisIndex, float spare) {
    float flexibility = 0;
    float sizes = 0;
    for (const Item& item : _items) {
        flexibility += item.flexibility;
        sizes += item.size;
    }

    // Growing needs a flexible child, and shrinking needs control of the children's sizes. Failing
    // both, the run keeps its sizes and is shifted as a whole by the alignment.
    const bool grows = spare > 0 && flexibility > 0;
    const bool shrinks = spare < 0 && Controls(axisIndex) && sizes > 0;
    float offset = grows || shrinks ? 0 : spare * SpareShare(alignment)[axisIndex];

    for (Item item : _items) {
        if (shrinks) {
            // Sizes of 400 with a spare of -100 are scaled by 0.75. The gaps do not shrink, so the
            // factor could fall below 0 and is held there.
            item.size *= std::max(1 + spare / sizes, 0.0f);
        }
        // A spare of 100 between flexibilities 1 and 3 adds 25 and 75.
        const float slot = item.size + (grows ? spare * item.flexibility / flexibility : 0);
        PutInSlot(item, axisIndex, offset, slot);
        offset += slot + spacing;
    }
}

void LayoutGroup::ArrangeAcross(int axisIndex, float room) {
    for (Item item : _items) {
        if (Controls(axisIndex)) {
            // A controlled child may not stick out of the room; an uncontrolled one keeps its
            // size.
            item.size = std::min(item.size, room);
        }
        PutInSlot(item, axisIndex, 0, room);
    }
}

void LayoutGroup::ArrangeGrid(int axisIndex, float spare) {
    const float start = spare * SpareShare(alignment)[axisIndex];
    const float pitch = cellSize[axisIndex] + spacing;
    const int perRow = std::max(columns, 1);

    for (int index = 0; index < std::ssize(_items); ++index) {
        // With three columns, index 5 lands in column 2 of row 1, counted from 0.
        const int place = axisIndex == 0 ? index % perRow : index / perRow;
        Put(*_items[index].rect, axisIndex, start + pitch * static_cast<float>(place),
            cellSize[axisIndex]);
    }
}

int LayoutGroup::GridCount(int axisIndex) const {
    const int count = static_cast<int>(_items.size());
    const int perRow = std::max(columns, 1);
    // Seven items in three columns need (7 + 2) / 3 = 3 rows. Two items take only two columns, so
    // alignment works on the cells in use.
    return axisIndex == 0 ? std::min(count, perRow) : (count + perRow - 1) / perRow;
}

void LayoutGroup::Put(RectTransform& rect, int axisIndex, float offset, float length) const {
    // Pinned to the parent's top left corner, so that the offsets below are measured from there.
    rect.SetAnchors(Anchors::Point({0, 1}));

    Vector2 size = rect.SizeDelta();
    size[axisIndex] = length;
    rect.SetSizeDelta(size);

    Vector2 position = rect.AnchoredPosition();
    if (axisIndex == 0) {
        // The position is that of the pivot: padding 20, offset 0 and length 100 with the pivot at
        // 0.5 give 70.
        position.x = padding.left + offset + length * rect.Pivot().x;
    } else {
        // Offsets run down while y runs up, hence the sign and the pivot counted from the top:
        // padding 10 and length 40 with the pivot at 0.5 give -30.
        position.y = -(padding.top + offset + length * (1 - rect.Pivot().y));
    }
    rect.SetAnchoredPosition(position);
}

void LayoutGroup::PutInSlot(const Item& item, int axisIndex, float offset, float slot) const {
    // Only a controlled, flexible child fills its slot. Any other keeps its size, and the
    // alignment divides the rest of the slot around it.
    const float length = Controls(axisIndex) && item.flexibility > 0 ? slot : item.size;
    Put(*item.rect, axisIndex, offset + (slot - length) * SpareShare(alignment)[axisIndex], length);
}

} // namespace engine
