#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// What a touch is doing to the UI. Positions are pixels from the bottom left.
struct PointerEvent {
    Vector2 position;
    Vector2 delta; ///< Since the last frame.
    Vector2 pressPosition;
    Ref<Node> pressedNode; ///< What the touch first hit.
};

/// For a component that answers presses in its node's rectangle. A touch goes to the handlers of
/// the nearest node, at or above what it hit, that has any.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent&) {}

    /// Also when the touch is canceled, or turns into a drag of something else.
    virtual void OnPointerUp(const PointerEvent&) {}

    /// After the release, if that was still over this node.
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// The same for a touch that moves more than a few pixels.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    virtual void OnBeginDrag(const PointerEvent&) {}

    /// In every frame in which it has moved.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

} // namespace engine
