/*
 * Checks the geometry that keeps a bubble inside the screen's margins and off the HUD. WayClear
 * gives the shift to apply, with y growing upwards, and Fit gives the scale for something larger
 * than the room. Both are tested as plain functions of rectangles, with no scene.
 */
#include "framework/screens/HudArea.h"

#include <gtest/gtest.h>

namespace Nerith::Core {
namespace {

Rect Box(float left, float bottom, float right, float top) {
    return Rect::FromCorners({left, bottom}, {right, top});
}

/// A phone of 400 by 800 with a margin of 10, a badge at the top left and a button at the bottom
/// right.
const Rect room = Box(10, 10, 390, 790);
const std::vector<Rect> hud{Box(10, 700, 110, 790), Box(290, 10, 390, 110)};

struct Case {
    const char* name;
    Rect shown;
    Vector2 way;
};

TEST(HudArea, TakesTheShortestWayToWhereABubbleIsWholeAndClearOfTheHud) {
    // The shorter way wins. The box from 100 to 200 clears the badge's right edge at 110 by moving
    // 10, while going down would take 80. For the box 500 wide, which no shift fits into a room of
    // 380, the left edge is lined up at 10.
    const Case cases[] = {
        {"clear already", Box(150, 300, 250, 350), {0, 0}},
        {"cut by the left edge", Box(-30, 300, 70, 350), {40, 0}},
        {"cut by the top edge", Box(150, 770, 250, 820), {0, -30}},
        {"a little under the badge, and right is shorter than down",
         Box(100, 740, 200, 780),
         {10, 0}},
        {"under the badge, and down is shorter", Box(20, 690, 120, 720), {0, -20}},
        {"cut by the bottom edge beside the button, so in and off to its side",
         Box(200, -20, 380, 40),
         {-90, 30}},
        {"in the corner between the badge and the left edge", Box(-20, 720, 60, 760), {30, -60}},
        {"on the button by the right edge, where up is shorter", Box(350, 60, 390, 100), {0, 50}},
        {"wider than the room is between the edges", Box(-50, 300, 450, 350), {60, 0}},
        {"too wide to pass the button, so above it", Box(0, 0, 380, 60), {10, 110}},
    };
    for (const Case& each : cases) {
        const Vector2 way = HudArea::WayClear(each.shown, room, hud);
        EXPECT_NEAR(way.x, each.way.x, 0.05f) << each.name;
        EXPECT_NEAR(way.y, each.way.y, 0.05f) << each.name;
    }
}

TEST(HudArea, ShrinksOnlyWhatIsBiggerThanTheRoom) {
    EXPECT_EQ(HudArea::Fit(Box(0, 0, 100, 100), room), 1);
    // The room is 380 by 780, so a width of 760 or a height of 1560 is halved.
    EXPECT_NEAR(HudArea::Fit(Box(0, 0, 760, 100), room), 0.5f, 1e-4f);
    EXPECT_NEAR(HudArea::Fit(Box(0, 0, 100, 1560), room), 0.5f, 1e-4f);
}

} // namespace
} // namespace Nerith::Core
