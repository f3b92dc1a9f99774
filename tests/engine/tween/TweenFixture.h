#pragma once

#include "support/AppTest.h"

namespace engine::tween {

/// A scene with one node to tween, and a trace of the callbacks that ran.
class TweenFixture : public testing_support::AppTest {
protected:
    TweenFixture() {
        StartScene("[{name: Thing}]");
        node = NodeAt("Thing");
    }

    Callback<> Note(char mark) {
        return {this, [this, mark] { trace += mark; }};
    }

    /// A steady move along x.
    Tween Slide(float to, float duration) {
        return LocalMoveX(node, to, duration).SetEase(Ease::Linear);
    }

    float X() const { return node->LocalPosition().x; }

    static constexpr float close = 1e-3f;

    Ref<Node> node;
    std::string trace;
};

} // namespace engine::tween
