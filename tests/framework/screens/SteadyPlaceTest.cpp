#include "framework/screens/SteadyPlace.h"

#include "engine/graphics/Screen.h"

#include <gtest/gtest.h>

#include <vector>

namespace Nerith::Core {
namespace {

/// A phone of 400 by 800, with a margin of 6 at its edge and no HUD, and a bubble of 100 by 50
/// whose anchor is at its bottom left corner, gliding 7 pixels a frame.
class SteadyPlaceTest : public testing::Test {
protected:
    void SetUp() override { Screen::Set({400, 800}); }
    void TearDown() override { ResettableState::ResetAll(); }

    static constexpr float step = 7;
    static constexpr float margin = 6;

    /// Where the bubble's bottom left corner is on the screen, frame by frame, as its anchor goes
    /// along these places.
    std::vector<Vector2> Corners(const std::vector<Vector2>& anchors) {
        std::vector<Vector2> corners;
        for (const Vector2& anchor : anchors) {
            const SteadyPlace::Placed placed = _place.Place({anchor, {100, 50}}, anchor, step);
            corners.push_back(anchor + placed.way);
        }
        return corners;
    }

    static void ExpectAlong(const std::vector<Vector2>& corners,
                            const std::vector<Vector2>& expected) {
        ASSERT_EQ(corners.size(), expected.size());
        for (std::size_t frame = 0; frame < corners.size(); ++frame) {
            EXPECT_NEAR(corners[frame].x, expected[frame].x, 0.05f) << "frame " << frame;
            EXPECT_NEAR(corners[frame].y, expected[frame].y, 0.05f) << "frame " << frame;
        }
    }

    SteadyPlace _place;
};

// As it comes into sight cut by the edge, it is put straight where it is whole: no glide from a
// place nobody saw.
TEST_F(SteadyPlaceTest, ComesIntoSightWhereItIsWhole) {
    ExpectAlong(Corners({{-40, 400}}), {{margin, 400}});

    _place.Lose();
    ExpectAlong(Corners({{-30, 400}}), {{margin, 400}});
}

// Pushed by the edge as its anchor slides past it, fast, it stands still at the edge, and it goes
// along with its anchor again from where its own place is clear: it neither lags behind nor runs
// ahead of its place.
TEST_F(SteadyPlaceTest, StandsAtTheEdgeWhileItsAnchorSlidesPastAndBack) {
    const std::vector<float> anchors{20, -10, -40, -70, -40, -10, 20, 50, 60};
    const std::vector<float> edges{20, margin, margin, margin, margin, margin, 20, 50, 60};
    std::vector<Vector2> along;
    std::vector<Vector2> expected;
    for (std::size_t frame = 0; frame < anchors.size(); ++frame) {
        along.emplace_back(anchors[frame], 400);
        expected.emplace_back(edges[frame], 400);
    }
    ExpectAlong(Corners(along), expected);
}

// Sent another way all at once, round the builder who came under where it stood at the edge, it
// glides there a step a frame, and back the same way once he has gone.
TEST_F(SteadyPlaceTest, GlidesRoundTheBuilderAndBackAStepAFrame) {
    const std::vector<Rect> builder{Rect::FromCorners({0, 380}, {120, 470})};
    bool isThere = false;
    HudArea::keptUncovered = [&] {
        return isThere ? std::span<const Rect>(builder) : std::span<const Rect>();
    };

    const Vector2 anchor(-10, 400);
    Corners({anchor});
    isThere = true;
    const std::vector<Vector2> round = Corners(std::vector<Vector2>(11, anchor));
    isThere = false;
    const std::vector<Vector2> back = Corners(std::vector<Vector2>(11, anchor));

    std::vector<Vector2> expectedRound;
    std::vector<Vector2> expectedBack;
    for (int frame = 1; frame <= 11; ++frame) {
        expectedRound.emplace_back(margin, std::max(330.0f, 400.0f - step * frame));
        expectedBack.emplace_back(margin, std::min(400.0f, 330.0f + step * frame));
    }
    ExpectAlong(round, expectedRound);
    ExpectAlong(back, expectedBack);
}

// Sent round the builder while it grows a little each frame, as the camera comes nearer, it still
// glides there: only its growth is added to its step, it is not put there at once.
TEST_F(SteadyPlaceTest, GlidesAsideWhileItGrowsALittle) {
    const std::vector<Rect> builder{Rect::FromCorners({0, 380}, {120, 470})};
    const Vector2 anchor(-10, 400);
    _place.Place({anchor, {100, 50}}, anchor, step);
    HudArea::keptUncovered = [&] { return std::span<const Rect>(builder); };

    float bottom = 400;
    for (int frame = 1; frame <= 5; ++frame) {
        const Vector2 size(100 + 2 * frame, 50 + 2 * frame);
        const SteadyPlace::Placed placed = _place.Place({anchor, size}, anchor, step);
        const float now = anchor.y + placed.way.y;
        EXPECT_LT(std::abs(now - bottom), step + 3) << "frame " << frame;
        EXPECT_GT(std::abs(now - bottom), step - 0.5f) << "frame " << frame;
        bottom = now;
    }
}

// When the window is made narrower, a bubble at its right edge is put inside it at once, not
// glided in from where the old edge was.
TEST_F(SteadyPlaceTest, IsPutWholeAtOnceWhenTheScreenChangesItsSize) {
    const Vector2 anchor(250, 400);
    _place.Place({anchor, {100, 50}}, anchor, step);
    Screen::Set({300, 800});
    const SteadyPlace::Placed placed = _place.Place({anchor, {100, 50}}, anchor, step);
    EXPECT_NEAR(anchor.x + placed.way.x + 100, 300 - 300 * 0.015f, 0.01f);
}

// A bubble that grows against the edge is pushed along with its size at once, so that it is never
// cut while it does.
TEST_F(SteadyPlaceTest, GrowingAgainstTheEdgeItIsPushedAlongAtOnce) {
    const Vector2 anchor(350, 400);
    for (const float width : {60.0f, 100.0f, 160.0f}) {
        const SteadyPlace::Placed placed = _place.Place({anchor, {width, 50}}, anchor, step);
        EXPECT_NEAR(anchor.x + placed.way.x + width, 400 - margin, 0.01f) << width << " wide";
    }
}

} // namespace
} // namespace Nerith::Core
