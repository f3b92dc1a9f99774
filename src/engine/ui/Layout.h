#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Runs layout groups and size fitters. A change is noted when it happens, and laid out once, at
/// the end of the frame.
class Layout {
public:
    /// Lays out `rect` and everything below it at once.
    static void Rebuild(Ref<RectTransform> rect);

    /// Notes that the size of `node`, or the size it would like, has changed.
    static void MarkDirty(const Node& node);

    /// Lays out whatever is waiting.
    static void Flush();

    /// The length that `rect` would like along an axis: what its layout element says, else its
    /// layout group, else its label or image, else the length it has.
    static float PreferredLength(const RectTransform& rect, int axisIndex);
};

/// A widget that has a say in the layout while it is enabled.
class LayoutPart : public Widget {
public:
    void MarkDirty() const { Layout::MarkDirty(*GetNode()); }

private:
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }
};

} // namespace engine
