#pragma once

#include "engine/input/Key.h"
#include "engine/scene/Node.h"

#include <functional>
#include <string_view>

namespace sim {

/// A player's hand, for scripts and tests. It acts only through `engine::Input`, and each action
/// runs the frames in which the game sees it. Points are pixels from the bottom left.
class Hand {
public:
    /// `step` runs one frame.
    explicit Hand(std::function<void()> step) : _step(std::move(step)) {}

    void Press(engine::Vector2 point) const;

    /// Moves the finger that is down, evenly over so many frames. Throws when none is down.
    void Drag(engine::Vector2 point, int frames = 1) const;
    void Release() const;

    void TapAt(engine::Vector2 point) const;

    /// Taps the middle of a UI node. Throws, and touches nothing, when the node is hidden or off
    /// the screen, or when something else would take the touch.
    void Tap(engine::Ref<engine::Node> node) const;

    void HitKey(engine::Key key) const;
    void Type(std::string_view text) const;

    /// Where the middle of a UI node is on the screen.
    static engine::Vector2 PointOf(engine::Ref<engine::Node> node);

    /// Why `Tap` would fail; empty when it would not.
    static std::string ObstacleToTap(engine::Ref<engine::Node> node);

private:
    std::function<void()> _step;
};

} // namespace sim
