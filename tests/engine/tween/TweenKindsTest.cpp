/*
 * Samples rotations, punches, shakes, jumps and paths while they run and checks that they end
 * exactly on their goal. The cases include zero durations and paths without length, where dividing
 * by either would go wrong.
 */
#include "engine/tween/TweenFixture.h"

namespace engine::tween {
namespace {

using TweenKindsTest = TweenFixture;

TEST_F(TweenKindsTest, TurnsTakeTheShortestWayUnlessAskedOtherwise) {
    // From 10 to 340 degrees the short way is 30 back, which is at 355 halfway; the long way is
    // 330 forward, at 175. The last two cases add 340 to the 10 instead, which is 180 halfway.
    const std::tuple<RotateMode, bool, float> cases[] = {{RotateMode::Shortest, false, 355},
                                                         {RotateMode::Beyond360, false, 175},
                                                         {RotateMode::Shortest, true, 180},
                                                         {RotateMode::OwnAxes, false, 180}};
    for (const auto& [mode, relative, halfWay] : cases) {
        node->SetRotation(FromYaw(10));
        const Tween turn = Rotate(node, Vector3(0, 340, 0), 1, mode).SetEase(Ease::Linear);
        if (relative) {
            turn.SetRelative();
        }
        RunFor(0.5f);
        EXPECT_NEAR(node->EulerAngles().y, halfWay, 0.01f) << EnumName(mode);
        // Ended halfway, or it would go on writing over the rotation that the next case sets.
        turn.Kill();
    }

    LookAt(node, {5, 0, 0}, 1).Complete();
    EXPECT_NEAR(node->Forward().x, 1, close);
}

TEST_F(TweenKindsTest, PunchesAndShakesSwingBothWaysAndEndWhereTheyBegan) {
    const Vector3 rest(3, 2, 1);
    node->SetLocalPosition(rest);
    // Steps the tween to its end and returns the range of offsets from rest that the node passed
    // through.
    const auto swingRange = [&](Tween tween) {
        Bounds range;
        while (tween.IsActive()) {
            Step();
            range.Encapsulate(node->LocalPosition() - rest);
        }
        EXPECT_EQ(node->LocalPosition(), rest);
        return range;
    };

    const Bounds elastic = swingRange(PunchPosition(node, axis::right, 2, 3));
    EXPECT_NEAR(elastic.Max().x, 1, 0.02f);
    EXPECT_LT(elastic.Min().x, -0.5f);
    // With a last argument of 0 the punch comes back to rest without swinging to the other side.
    EXPECT_NEAR(swingRange(PunchPosition(node, axis::right, 2, 3, 0)).Min().x, 0, close);

    const Bounds shaken = swingRange(ShakePosition(node, {1, 1, 0}, 2));
    EXPECT_TRUE(shaken.Min().x < 0 && shaken.Max().x > 0 && shaken.Max().x <= 1);
    EXPECT_EQ(shaken.size.z, 0);
}

TEST_F(TweenKindsTest, AJumpArcsAndLandsEvenInNoTime) {
    Jump(node, {4, 0, 0}, 2, 1, 1).SetEase(Ease::Linear);
    RunFor(0.5f);
    EXPECT_LT(glm::distance(node->Position(), {2, 2, 0}), close);

    Kill(node);
    // With a duration of 0, all three jumps fall into one step, which must land on the goal and
    // complete once.
    Jump(node, {7, 1, 0}, 2, 3, 0).OnComplete(Note('c'));
    Step();
    EXPECT_EQ(node->Position(), Vector3(7, 1, 0));
    EXPECT_EQ(trace, "c");
}

TEST_F(TweenKindsTest, PathsKeepTheirSpeedLookAheadAndReportEachWaypoint) {
    const std::vector<Vector3> points{{0, 0, 3}, {2, 0, 6}, {12, 0, 6}};
    for (const PathType type : {PathType::Linear, PathType::CatmullRom}) {
        trace.clear();
        node->SetPosition({});
        const Tween path = Path(node, points, 3, type).SetSpeedBased().SetEase(Ease::Linear);
        path.SetLookAhead(0.01f).OnWaypoint(
            {this, [&](int index) {
                 // A waypoint is reported on the first frame that reaches it, up to one frame's
                 // travel late: 3 units a second are 0.05 a frame, hence the 0.06.
                 trace += std::to_string(index);
                 EXPECT_LT(glm::distance(node->Position(), points[index]), 0.06f);
             }});

        // Stepping inside the condition leaves the last step unmeasured, since it ends the path
        // and may be shorter than the others.
        for (Vector3 before; Step(), path.IsActive(); before = node->Position()) {
            ASSERT_NEAR(glm::distance(before, node->Position()), 3 * frameSeconds, 0.008f);
        }
        EXPECT_EQ(trace, "012");
        EXPECT_EQ(node->Position(), points.back());
        EXPECT_NEAR(node->Forward().x, 1, 0.01f);
    }
}

TEST_F(TweenKindsTest, PathsWithNowhereToGoStillComplete) {
    // No point, one point and three equal points all give a length of zero from the origin, so
    // neither speed nor look-ahead has a direction to follow.
    for (const std::size_t count : {0, 1, 3}) {
        Path(node, std::vector<Vector3>(count), 0.1f, PathType::CatmullRom)
            .SetLookAhead(0.1f)
            .OnComplete(Note('c'));
    }
    RunFor(0.2f);
    EXPECT_EQ(trace, "ccc");
    EXPECT_EQ(node->Position(), Vector3(0));
}

} // namespace
} // namespace engine::tween
