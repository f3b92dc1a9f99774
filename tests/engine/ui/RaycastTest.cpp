/*
 * Checks which control a touch reaches, on the screen and in the world. The first tests ask the
 * raycast directly for the topmost hit at a point, through drawing order, masks, small controls
 * and groups that let rays through. The later ones press and drag with the simulated hand and look
 * at the pointer, the button and its clicks together, because a touch that is let go must show in
 * all three. They share a scene with one button on a sign in the world and one on the screen.
 */
#include "engine/graphics/Screen.h"
#include "engine/ui/UiRaycast.h"
#include "engine/ui/UiSystem.h"
#include "support/UiTest.h"

namespace engine {
namespace {

class RaycastTest : public testing_support::UiTest {
protected:
    /// The point is in canvas units from the middle of the screen.
    static std::string NameAt(Vector2 point) {
        // Fits only while the screen has the canvas's reference size, where one unit is one pixel;
        // tests on other screens take their points from PointOf. An empty name means that nothing
        // was hit.
        const Ref<Node> hit = UiRaycast::Top(Canvas::referenceSize / 2.0f + point);
        return hit ? hit->Name() : "";
    }

    /// A button on a sign in the world, one at the bottom of the screen, and a hidden screen that
    /// would cover everything.
    void StartSign() {
        StartScene(R"(
- {name: Eye, at: [0, 20, -20], turn: [45, 0, 0], components: {Camera: }}
- name: Sign
  template: ui/world_canvas
  at: [1, 0, 2]
  children: [{name: Button, template: ui/button_blue}]
- name: Screen
  active: false
  components: {Canvas: }
  children: [{name: Dimmer, template: ui/dimmer}]
- name: Bar
  components: {Canvas: }
  children:
    - {name: Button, template: ui/button_green, components: {RectTransform: {anchor: bottom, at: [0, 100]}}})");
    }
};

TEST_F(RaycastTest, HitsFollowTheDrawingOrder) {
    StartCanvas(R"(
    - {name: Button, template: ui/button_green}
    - {name: Dimmer, template: ui/dimmer, components: {FadeGroup: 0}}
    - {name: Picture, components: {UiImage: icons/coin}})");
    // Two things at once: the picture on top is drawn but takes no touches, and the dimmer takes
    // them although its alpha is 0.
    EXPECT_EQ(NameAt({0, 0}), "Dimmer");
    EXPECT_THROW(Tap("Canvas/Button"), std::runtime_error);

    const Ref<Canvas> lifted = NodeAt("Canvas/Button")->AddComponent<Canvas>();
    // A canvas of its own lifts the button over its later siblings, in hits as in drawing.
    lifted->overrideSorting = true;
    lifted->order = 500;
    EXPECT_EQ(NameAt({0, 0}), "Button");
    // The button and the dimmer under it; the picture is not in the list either.
    EXPECT_EQ(UiRaycast::All(PointOf("Canvas/Button")).size(), 2U);

    DestroyNow(lifted);
    // With the canvas gone the button is below the dimmer again, and is hit only because the
    // dimmer now lets rays through. Beside the button there is then nothing to hit.
    At<FadeGroup>("Canvas/Dimmer")->blocksRaycasts = false;
    EXPECT_EQ(NameAt({0, 0}), "Button");
    EXPECT_EQ(NameAt({300, 300}), "");
}

TEST_F(RaycastTest, SmallControlsReachFurtherButNotOverEachOtherOrPastAMask) {
    StartCanvas(R"(
    - {name: Panel, components: {RectTransform: 400, Button: }}
    - {name: Left, components: {RectTransform: {size: 40, at: [-20, 0]}, Button: }}
    - {name: Right, components: {RectTransform: {size: 40, at: [20, 0]}, Button: }}
    - name: Window
      components: {RectTransform: {size: 100, at: [0, 400]}, Mask: }
      children: [{name: Wide, components: {RectTransform: 300, Button: }}]
    - {name: Bar, template: ui/bar, components: {RectTransform: {at: [0, -400]}}})");

    // Left and Right meet at x 0 and reach 40 outwards. (-10, 0) is near Right but inside Left,
    // which wins; (-60, 40) and (60, 0) are 20 outside and still count, over the panel behind;
    // (80, 0) is 40 outside and falls to the panel. Wide would cover (70, 400), but its mask ends
    // at 50. The bar takes no touches.
    const std::pair<Vector2, std::string_view> cases[]{
        {{-10, 0}, "Left"},  {{-60, 40}, "Left"}, {{60, 0}, "Right"}, {{80, 0}, "Panel"},
        {{40, 400}, "Wide"}, {{70, 400}, ""},     {{0, -400}, ""}};
    for (const auto& [point, name] : cases) {
        EXPECT_EQ(NameAt(point), name) << point.x << ", " << point.y;
    }
}

TEST_F(RaycastTest, WhatIsOffOrLetsRaysThroughIsMissedWithAllBelowItButAFadedGroupIsHit) {
    // Each holder has a button two levels below it; the dimmer behind them all is hit where they
    // are not.
    const auto holder = [](std::string_view name, bool active, std::string_view at,
                           std::string_view components) {
        // Doubled braces come out as single ones. Each entry starts on a new line with the indent
        // of a list item, so that entries can be joined by plain addition; empty components leave
        // just a trailing comma, which YAML allows.
        return fmt::format("\n    - {{name: {}, active: {}, "
                           "components: {{RectTransform: {{size: 100, at: {}}}, {}}}, "
                           "children: [{{name: Panel, components: {{RectTransform: 100}}, "
                           "children: [{{name: Button, template: ui/button_green}}]}}]}}",
                           name, active, at, components);
    };
    StartCanvas(
        "\n    - {name: Dimmer, template: ui/dimmer}" + holder("Off", false, "[-300, 0]", "") +
        holder("Open", true, "[-100, 0]", "FadeGroup: {blocksRaycasts: false}") +
        holder("Unraycast", true, "[100, 0]", "Canvas: {raycasts: false}") +
        holder("Faded", true, "[300, 0]", "FadeGroup: {alpha: 0}") +
        holder("Idle", true, "[0, 300]", "FadeGroup: {blocksRaycasts: false, enabled: false}"));

    // The first three fall through to the dimmer. Alpha alone does not stop a touch, and in the
    // last case the group that would let rays through is disabled, so its setting does not count.
    const std::pair<Vector2, std::string_view> cases[]{{{-300, 0}, "Dimmer"},
                                                       {{-100, 0}, "Dimmer"},
                                                       {{100, 0}, "Dimmer"},
                                                       {{300, 0}, "Button"},
                                                       {{0, 300}, "Button"}};
    for (const auto& [point, name] : cases) {
        EXPECT_EQ(NameAt(point), name) << point.x << ", " << point.y;
    }
}

TEST_F(RaycastTest, AButtonInTheWorldTakesTapsUnlessTheScreenCoversIt) {
    StartSign();
    int clicks = 0;
    At<Button>("Sign/Button")->onClick.Add(this, [&] { ++clicks; });

    Tap("Sign/Button");
    NodeAt("Screen")->SetActive(true);
    // The hand taps the bare point here, since Tap would throw for a button that is covered.
    hand.TapAt(PointOf("Sign/Button"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(RaycastTest, OnlyUiInTheWorldLetsGoOfATouchThatMovesPastTheDragThreshold) {
    StartSign();
    struct Case {
        const char* button;
        Vector2 move;
        bool letsGo;
    };
    // The same 30 pixels make the sign let go and leave the screen's button pressed; 4 are too few
    // for either.
    const Case cases[]{{"Sign/Button", {4, 0}, false},
                       {"Sign/Button", {0, 30}, true},
                       {"Bar/Button", {0, 30}, false}};
    for (const auto& [button, move, letsGo] : cases) {
        const Ref<Button> pressed = At<Button>(button);
        int clicks = 0;
        pressed->onClick.Add(this, [&] { ++clicks; });

        hand.Press(PointOf(button));
        hand.Drag(PointOf(button) + move);
        // Read while the finger is still down: the touch has to be given up during the drag, not
        // at the release.
        EXPECT_EQ(Service<UiSystem>().Pointer().HasLetGo(), letsGo) << button << " " << move.y;
        EXPECT_EQ(pressed->IsPressed(), !letsGo) << button << " " << move.y;
        hand.Release();
        EXPECT_EQ(clicks, letsGo ? 0 : 1) << button << " " << move.y;
        // The listener holds this round's local count by reference, and the sign's button comes up
        // in more than one round, so it must be gone before the count is.
        pressed->onClick.RemoveAll(this);
    }
}

/// A touch on a button in the world drifts by a share of the screen's shorter side.
class WorldButtonDrift : public RaycastTest, public testing::WithParamInterface<Vector2Int> {
protected:
    // The size is set before the scene is built, and put back afterwards because the screen is
    // shared with the tests that follow.
    WorldButtonDrift() { Screen::Set(GetParam()); }
    ~WorldButtonDrift() override { Screen::Set(Screen::defaultSize); }
};

TEST_P(WorldButtonDrift, ATapThatDriftsALittleStillPressesAndADragLetsGoOnlyInTheWorld) {
    StartSign();
    struct Case {
        const char* button;
        float drift;
        bool letsGo;
    };
    const Case cases[]{
        {"Sign/Button", 0.02f, false}, {"Sign/Button", 0.10f, true}, {"Bar/Button", 0.10f, false}};
    // A share of 0.02 is 7.2 pixels on the small screen and 21.6 on the large one, and 0.10 is 36
    // and 108. A limit in fixed pixels would have to fall between 21.6 and 36 to pass on both.
    const float side = static_cast<float>(std::min(GetParam().x, GetParam().y));
    for (const auto& [button, drift, letsGo] : cases) {
        SCOPED_TRACE(fmt::format("{} drifting {}", button, drift));
        const Ref<Button> pressed = At<Button>(button);
        int clicks = 0;
        pressed->onClick.Add(this, [&] { ++clicks; });

        hand.Press(PointOf(button));
        // Drawn out over several moves, so the limit has to hold for the whole way from the press
        // and not for a single move.
        hand.Drag(PointOf(button) + Vector2(drift * side, 0), 3);
        EXPECT_EQ(Service<UiSystem>().Pointer().HasLetGo(), letsGo);
        EXPECT_EQ(pressed->IsPressed(), !letsGo);
        hand.Release();
        EXPECT_EQ(clicks, letsGo ? 0 : 1);
        pressed->onClick.RemoveAll(this);
    }
}

INSTANTIATE_TEST_SUITE_P(, WorldButtonDrift,
                         testing::Values(Vector2Int(360, 640), Vector2Int(1080, 1920)),
                         [](const auto& info) {
                             // Gives names such as 360x640. GoogleTest accepts only letters,
                             // digits and underscores here, so a separator such as a comma or a
                             // space would not do.
                             return fmt::format("{}x{}", info.param.x, info.param.y);
                         });

} // namespace
} // namespace engine
