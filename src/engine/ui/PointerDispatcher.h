#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Control.h"

#include <optional>

namespace engine {

/// Follows the first touch, and tells the widgets under it of presses, clicks and drags.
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

private:
    static bool Listens(const Component& component);

    void Begin(const Touch& touch);
    void Follow(const Touch& touch);
    void BeginDrag();
    void End(bool isRelease);

    template <class Handler>
    void Tell(Ref<Node> node, void (Handler::*message)(const PointerEvent&)) const;

    std::optional<int> _finger;
    PointerEvent _event;
    Ref<Node> _pressed;
    Ref<Node> _dragged;
    bool _isDragging = false;
};

} // namespace engine
