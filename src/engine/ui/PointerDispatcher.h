#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Control.h"

#include <optional>

namespace engine {

/// Follows the first touch, and tells the widgets under it of presses, clicks and drags.
///
/// A touch that begins on the UI of a canvas in the world, where nothing drags, is let go once it
/// moves past the drag threshold: what it pressed is released without a click, and the touch is the
/// world's from then on. On the screen's UI that threshold is in canvas units; in the world it is a
/// share of the screen, so that it suits a thumb on any screen.
class PointerDispatcher {
public:
    /// Whether the node has a running `PointerHandler`, or `DragHandler`, that wants touches.
    template <class Handler>
    static bool HasHandler(const Node& node) {
        return std::ranges::any_of(
            node.ComponentList(), [](const std::unique_ptr<Component>& component) {
                return component->As<Handler>() != nullptr && Listens(*component);
            });
    }

    /// The nearest node, at or above `hit`, that has one.
    template <class Handler>
    static Ref<Node> ReceiverOf(Ref<Node> hit) {
        while (hit && !HasHandler<Handler>(*hit)) {
            hit = hit->Parent();
        }
        return hit;
    }

    void Update();

    /// Whether the touch that is followed has been let go by the UI in the world.
    bool HasLetGo() const { return _hasLetGo; }

    /// Where the touch that is followed began, in pixels.
    Vector2 PressPosition() const { return _event.pressPosition; }

private:
    static bool Listens(const Component& component);

    void Begin(const Touch& touch);
    void Follow(const Touch& touch);
    void BeginDrag();
    void LetGo();
    void End(bool isRelease);
    bool IsPastDragThreshold(const Node& node) const;
    static float DragThresholdPixels(const Node& node);
    bool IsPressInWorld() const;

    template <class Handler>
    void Tell(Ref<Node> node, void (Handler::*message)(const PointerEvent&)) const;

    std::optional<int> _finger;
    PointerEvent _event;
    Ref<Node> _pressed;
    Ref<Node> _dragged;
    bool _isDragging = false;
    bool _hasLetGo = false;
};

} // namespace engine
