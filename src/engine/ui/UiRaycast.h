#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace engine {

/// Finds the UI under a point on the screen, in pixels from the bottom left. What is drawn last is
/// hit first.
class UiRaycast {
public:
    /// The node that a touch there lands on; empty when it would reach the world.
    static Ref<Node> Top(Vector2 screenPoint);

    /// Every node that is hit there, from the top down.
    static std::vector<Ref<Node>> All(Vector2 screenPoint);

    /// The node whose pointer handlers would get a tap there.
    static Ref<Node> TapReceiver(Vector2 screenPoint);
};

} // namespace engine
