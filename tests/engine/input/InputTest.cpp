/*
 * Feeds events into the static Input state between frames, then steps the app and reads what a
 * game would see. Events can come faster than frames do, so the tests pin which of them are spread
 * over several frames and which are merged into one. Looking up keys by name needs no app and is
 * tested apart.
 */
#include "engine/input/Input.h"

#include "engine/input/TextEditing.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

class InputTest : public testing_support::AppTest {
protected:
    InputTest() { StartScene(); }

    // Frames without a touch add no entry, so the list can be shorter than the number of frames.
    std::vector<TouchPhase> PhasesOver(int frames) {
        std::vector<TouchPhase> phases;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            if (const Touch* touch = Input::FirstTouch()) {
                phases.push_back(touch->phase);
            }
        }
        return phases;
    }
};

TEST_F(InputTest, TapsReportedWithinOneFrameEachSpanTwo) {
    for (int tap = 0; tap < 2; ++tap) {
        Input::Press({10, 20});
        Input::Release();
    }

    using enum TouchPhase;
    EXPECT_THAT(PhasesOver(6), testing::ElementsAre(Began, Ended, Began, Ended));
    EXPECT_EQ(Input::PointerPosition(), Vector2(10, 20));
}

TEST_F(InputTest, MovesAddUpAndACancelIsNoEnd) {
    Input::Press({0, 0});
    Input::Move({5, 0});
    Input::Move({8, 1});
    Step(2);
    EXPECT_EQ(Input::FirstTouch()->phase, TouchPhase::Moved);
    // The two moves, of 5,0 and then 3,1, arrive as one delta.
    EXPECT_EQ(Input::FirstTouch()->delta, Vector2(8, 1));
    EXPECT_THAT(PhasesOver(1), testing::ElementsAre(TouchPhase::Stationary));

    // The release after the cancel has no touch left to end, so three frames hold a single
    // Canceled.
    Input::CancelAll();
    Input::Release();
    EXPECT_THAT(PhasesOver(3), testing::ElementsAre(TouchPhase::Canceled));
}

TEST_F(InputTest, TypingKeepsItsOrderHoweverFastItComes) {
    // The last letter takes two bytes in UTF-8 but one Backspace: the text runs abé, ab, a, ax.
    Input::Type("abé");
    Input::PressKey(Key::Backspace);
    Input::PressKey(Key::Backspace);
    Input::ReleaseKey(Key::Backspace);
    Input::Type("x");

    std::string text;
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        text = ApplyTyping(text);
    }
    EXPECT_EQ(text, "ax");
    EXPECT_FALSE(Input::IsKeyHeld(Key::Backspace));
}

TEST(KeyTest, IsFoundByName) {
    const std::pair<std::string_view, std::optional<Key>> cases[]{
        {"q", Key::Q},     {"F", Key::F}, {"f12", Key::F12}, {"7", Key::Digit7},
        {"Alt", Key::Alt}, {"F13", {}},   {"", {}}};
    for (const auto& [name, key] : cases) {
        EXPECT_EQ(FindKey(name), key) << name;
    }
}

} // namespace
} // namespace engine
