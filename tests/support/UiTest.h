#pragma once

#include "engine/ui/Ui.h"
#include "sim/Hand.h"
#include "support/AppTest.h"

namespace testing_support {

/// An app test with a hand to touch the screen with.
class UiTest : public AppTest {
protected:
    /// Starts a scene that holds one overlay canvas, "Canvas", with these children: a YAML list,
    /// indented or in brackets.
    void StartCanvas(std::string_view children) {
        StartScene(
            fmt::format("- name: Canvas\n  components: {{Canvas: }}\n  children: {}", children));
        Step();
    }

    void Tap(std::string_view path) { hand.Tap(NodeAt(path)); }
    static engine::Vector2 PointOf(std::string_view path) {
        return sim::Hand::PointOf(NodeAt(path));
    }

    sim::Hand hand{[this] { Step(); }};
};

} // namespace testing_support
