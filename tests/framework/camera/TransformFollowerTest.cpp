/*
 * Moves a target about and checks where the camera's follower ends up and how the view zooms. The
 * fixture loads the camera template first, since the follower comes from the handler in it. Tests
 * then hand over the target, or a zoom, and let frames pass before measuring. The goal is the
 * target's position plus the follower's offset, added in world axes.
 */
#include "framework/camera/CameraHandler.h"
#include "framework/camera/CameraHelper.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace Nerith::Core {
namespace {

using enum TransformFollower::InitialUpdateType;
using tween::Ease;

class TransformFollowerTest : public testing_support::AppTest {
protected:
    TransformFollowerTest() {
        StartScene(
            "[{name: Cameras, template: core/cameras}, {name: Target, at: [5, 0, 5], yaw: 90}]");
        follower = CameraHandler::instance->mainCameraFollower;
        target = NodeAt("Target");
    }

    float DistanceFromGoal() const {
        return glm::distance(follower->Position(), target->Position() + follower->positionOffset);
    }

    Ref<TransformFollower> follower;
    Ref<Node> target;
};

TEST_F(TransformFollowerTest, SnapsThenTrailsAndHoldsItsLockedAxis) {
    follower->SetTarget(target, UpdateInstantly);
    const Vector3 seen = CameraHandler::instance->mainCamera->WorldToViewportPoint({5, 0.6f, 5});
    EXPECT_NEAR(seen.x, 0.5f, 0.001f);
    EXPECT_NEAR(seen.y, 0.475f, 0.01f);

    follower->positionLock = TransformFollower::AxisLock::Y;
    target->SetPosition({15, 3, 5});
    Step();
    EXPECT_GT(DistanceFromGoal(), 9);
    RunFor(2);
    // The target rose by 3 and the locked axis keeps the follower at its old height, so just that
    // gap is left.
    EXPECT_NEAR(DistanceFromGoal(), 3, 0.01f);

    DestroyNow(target);
    RunFor(2);
    // With its target gone, the follower turns back to no rotation.
    EXPECT_LT(Angle(follower->GetNode()->Rotation(), Quaternion()), 0.1f);
}

TEST_F(TransformFollowerTest, APresetMayTurnItWithItsTarget) {
    follower->SetTarget(target);
    CameraHandler::instance->SetCameraPreset(
        {{.positionOffset = {0, 0, -2},
          .positionMode = TransformFollower::PositionMode::localMode,
          .rotationMode = TransformFollower::RotationMode::lookAtMode},
         50});
    RunFor(1);

    // The target at (5, 0, 5) faces along x, so 2 behind it in its own axes is (3, 0, 5).
    EXPECT_LT(glm::distance(follower->Position(), Vector3(3, 0, 5)), 0.01f);
    EXPECT_LT(Angle(follower->GetNode()->Forward(), axis::right), 0.1f);
    EXPECT_EQ(CameraHandler::instance->mainCamera->fieldOfView, 50);
}

TEST_F(TransformFollowerTest, AJourneyAimsOnceAndABlendKeepsAiming) {
    std::string arrivals;
    const auto arrive = [&](char mark) {
        return Callback<>{this, [&, mark] { arrivals += mark; }};
    };
    // Ordinary following is switched off so that the movement measured comes from the animations.
    follower->SetEnabled(false);
    follower->SetTarget(target);

    follower->ForceUpdateAnimated(0.5f, Ease::Linear, {}, arrive('a'));
    target->SetPosition({9, 0, 5});
    RunFor(1);
    // The journey went to where the target stood at its start, x = 5, and the target is now at 9.
    EXPECT_NEAR(DistanceFromGoal(), 4, 0.001f);

    follower->ContiniousAnimate(0.5f, Ease::Linear, {}, arrive('b'));
    follower->ContiniousAnimate(0.5f, Ease::Linear, {}, arrive('c'));
    target->SetPosition({20, 0, 5});
    RunFor(1);
    EXPECT_NEAR(DistanceFromGoal(), 0, 0.001f);
    // The second blend replaced the first before it ended, so b never arrives.
    EXPECT_EQ(arrivals, "ac");
}

TEST_F(TransformFollowerTest, DirectZoomStopsAtItsLimitAndResets) {
    const auto helper = follower->GetNode()->AddComponent<Helpers::CameraHelper>();
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        helper->ZoomCamera(28, 30, 5, false);
    }
    // The zoom stops 5 below the 28 passed in, at 23.
    EXPECT_NEAR(helper->mainCamera->fieldOfView, 23, 0.01f);

    helper->ResetZoom(28, false);
    RunFor(0.6f);
    EXPECT_EQ(helper->mainCamera->fieldOfView, 28);
}

} // namespace
} // namespace Nerith::Core
