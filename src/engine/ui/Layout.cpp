/*
 * Queues the nodes whose layout has changed and arranges each queued tree in two passes, x and
 * then y. A change climbs through the enabled groups above it, so that one entry covers all the
 * groups that depend on each other. Within a pass a parent is settled before its children, while
 * PreferredLength looks the other way and asks the content how long it would like to be.
 */
#include "engine/ui/Layout.h"

#include "engine/base/Resettable.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/SizeFitter.h"

namespace engine {
namespace {

struct LayoutQueue {
    std::vector<Ref<Node>> waiting;
    bool isRebuilding = false;
};

Resettable<LayoutQueue> layoutQueue;

template <class T>
Ref<T> FindEnabled(const Node& node) {
    const Ref<T> part = node.Find<T>();
    return part && part->IsEnabled() ? part : nullptr;
}

void ArrangeTree(const Node& node, int axisIndex) {
    // The fitter goes first because the group shares out the length that the fitter sets. Children
    // follow last, once the group has given them their sizes.
    if (const Ref<SizeFitter> fitter = FindEnabled<SizeFitter>(node)) {
        fitter->Fit(axisIndex);
    }
    if (const Ref<LayoutGroup> group = FindEnabled<LayoutGroup>(node)) {
        group->Arrange(axisIndex);
    }
    for (const std::unique_ptr<Node>& child : node.ChildList()) {
        if (child->IsActiveSelf()) {
            ArrangeTree(*child, axisIndex);
        }
    }
}

/// Widths come first, since the height of wrapped text depends on them.
void RebuildTree(const Node& node) {
    const RectTransform::PlacingPass pass;
    layoutQueue->isRebuilding = true;
    Guard(&node, [&] {
        ArrangeTree(node, 0);
        ArrangeTree(node, 1);
    });
    layoutQueue->isRebuilding = false;
}

} // namespace

void Layout::Rebuild(Ref<RectTransform> rect) {
    const Vector2 before = rect->Size();
    RebuildTree(*rect->GetNode());
    // The groups above were not part of this rebuild, so a changed size is queued for them.
    if (rect->Size() != before) {
        MarkDirty(*rect->GetNode());
    }
}

void Layout::MarkDirty(const Node& node) {
    // Arranging changes sizes itself. Ignoring marks meanwhile stops it from queueing itself
    // again, and keeps Flush's list from growing while it is walked.
    if (layoutQueue->isRebuilding || !node.IsActive()) {
        return;
    }

    // A group's size may be what the group above it goes by, so the outermost one starts.
    Ref<Node> top = const_cast<Node*>(&node);
    // For a label in a column in a row, this ends at the row. It stops at the first parent without
    // an enabled group.
    while (top->Parent() && FindEnabled<LayoutGroup>(*top->Parent())) {
        top = top->Parent();
    }

    std::vector<Ref<Node>>& waiting = layoutQueue->waiting;
    const bool hasLayout = FindEnabled<LayoutGroup>(*top) || FindEnabled<SizeFitter>(*top);
    if (hasLayout && std::ranges::find(waiting, top) == waiting.end()) {
        waiting.push_back(top);
    }
}

void Layout::Flush() {
    for (const Ref<Node>& node : layoutQueue->waiting) {
        // A node may have been destroyed since it was queued.
        if (node) {
            RebuildTree(*node);
        }
    }
    layoutQueue->waiting.clear();
}

float Layout::PreferredLength(const RectTransform& rect, int axisIndex) {
    const Node& node = *rect.GetNode();
    const Ref<LayoutElement> element = FindEnabled<LayoutElement>(node);
    const float least = element ? element->MinSize()[axisIndex] : 0;

    float length = rect.Size()[axisIndex];
    // A negative preferred length falls through to the group or graphic. The minimum applies to
    // whatever is found: preferred 40 with minimum 60 gives 60.
    if (element && element->PreferredSize()[axisIndex] >= 0) {
        length = element->PreferredSize()[axisIndex];
    } else if (const Ref<LayoutGroup> group = FindEnabled<LayoutGroup>(node)) {
        length = group->PreferredLength(axisIndex);
    } else if (const Ref<Graphic> graphic = FindEnabled<Graphic>(node)) {
        // The height pass can hand over the real width, because the width pass has already set it.
        length = graphic->PreferredSize(axisIndex == 0 ? 0 : rect.Size().x)[axisIndex];
    }
    return std::max(length, least);
}

} // namespace engine
