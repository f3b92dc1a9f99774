/*
 * Sends simulated touches through the engine's input and checks what the user input reports and
 * how the stick is drawn. The fixture builds a canvas with a button and a joystick, enables input
 * and records the joystick's signals in heard. A test then presses, drags and lifts at screen
 * points, with frames between, and reads the signals in order.
 */
#include "engine/input/Input.h"
#include "engine/ui/UiPoints.h"
#include "framework/input/UIInput.h"
#include "framework/user/User.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace Nerith::Core {
namespace {

using testing::ElementsAre;

class UserInputTest : public testing_support::AppTest {
protected:
    using Stick = std::pair<bool, Vector2>;

    static constexpr Vector2 landing{200, 300};

    UserInputTest() {
        StartScene(R"(
- {name: Cameras, template: core/cameras}
- {name: Ground, components: {BoxCollider: {size: [100, 1, 100]}}}
- name: Canvas
  layer: UI
  components:
    RectTransform:
    Canvas: {mode: Camera, camera: $UICamera}
    UIManager: {mainCanvas: ., mainCanvasRect: .}
  children:
    - {name: Button, template: ui/button_green}
    - {name: UIInput, template: core/joystick}
)");
        input = User::GetInput();
        input->inputEnabled = true;
        input->onJoystick.Add(this, [this](bool active, Vector2 direction) {
            // Rounded to hundredths so that directions can be compared exactly.
            heard.emplace_back(active, glm::round(direction * 100.0f) / 100.0f);
        });
        Step();
    }

    void PressAndDrag(Vector2 from, Vector2 by) {
        Input::Press(from);
        // A frame between press and move lets the press be seen at its own place.
        Step();
        Input::Move(from + by);
        Step();
    }

    void Lift() {
        Input::Release();
        Step(2);
    }

    Ref<UserInput> input;
    std::vector<Stick> heard;
};

TEST_F(UserInputTest, TheJoystickSteersAndIsDrawnUnderTheFinger) {
    const Ref<UIInput> screen = At<UIInput>("Canvas/UIInput");
    const Ref<RectTransform> base = screen->joystickCanvas->Find<RectTransform>();

    PressAndDrag(landing, {3, 4});
    EXPECT_TRUE(base->GetNode()->IsActive());
    EXPECT_LT(glm::distance(UiPoints::ScreenCenter(*base), landing + Vector2(3, 4)), 0.1f);
    // (3, 4) has length 5, so the direction is (0.6, 0.8), and the knob is drawn 50 units out
    // along it.
    EXPECT_LT(glm::distance(screen->joystick->AnchoredPosition(), Vector2(30, 40)), 0.1f);

    Lift();
    // The press itself reports an idle stick, the drag a unit direction, and the lift an idle one
    // again.
    EXPECT_THAT(heard, ElementsAre(Stick(false, {}), Stick(true, {0.6f, 0.8f}), Stick(false, {})));
    RunFor(0.4f);
    EXPECT_FALSE(base->GetNode()->IsActive());
}

TEST_F(UserInputTest, WithoutNormalisingTheStickSaturatesAtItsSensitivity) {
    input->settings->normalizeJoystick = false;
    // 37.5 gives a half, so full deflection is at 75, and the 300 below is held at 1.
    PressAndDrag(landing, {37.5f, 0});
    EXPECT_EQ(heard.back().second, Vector2(0.5f, 0));

    Input::Move(landing + Vector2(300, 0));
    Step();
    EXPECT_EQ(heard.back().second, Vector2(1, 0));
}

TEST_F(UserInputTest, ATouchThatBeginsOnTheUiIsIgnoredThroughout) {
    // The drag ends 400 away from where it began, but the beginning decides.
    PressAndDrag({360, 640}, {0, -400});
    Lift();
    EXPECT_TRUE(heard.empty());
}

TEST_F(UserInputTest, SwitchingInputOffFadesTheStickWithoutARelease) {
    PressAndDrag(landing, {10, 0});
    input->inputEnabled = false;
    Step(5);
    EXPECT_TRUE(heard.back().first);
    EXPECT_TRUE(At<UIInput>("Canvas/UIInput")->isHidden);
}

TEST_F(UserInputTest, SwipesPointBackAndDragsAreEachFramesMovement) {
    std::vector<float> swipes;
    std::vector<float> drags;
    std::vector<bool> hits;
    input->onSwipe.Add(this, [&](Vector2 swipe) { swipes.push_back(swipe.x); });
    input->onDrag.Add(this, [&](bool, Vector2 drag) { drags.push_back(drag.x); });
    input->onTapRaycast.Add(this, [&](bool hit, const RaycastHit&) { hits.push_back(hit); });

    PressAndDrag(landing, {100, 0});
    RunFor(2);
    Lift();

    // The drag goes right and the swipe points left.
    EXPECT_NEAR(swipes.back(), -1, 0.001f);
    EXPECT_NEAR(swipes.size(), 60, 1);
    // Entry 0 belongs to the press, 1 to the move of 100, and 2 to a finger at rest.
    EXPECT_NEAR(drags[1], 1, 0.001f);
    EXPECT_EQ(drags[2], 0);
    EXPECT_THAT(hits, ElementsAre(true, false));
}

} // namespace
} // namespace Nerith::Core
