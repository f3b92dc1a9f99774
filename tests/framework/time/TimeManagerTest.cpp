/*
 * Plays slow motions and checks that a change of scale runs on real seconds, gives way to a scale
 * set by hand, and may take no time at all.
 */
#include "framework/time/TimeManager.h"

#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace Nerith::Core {
namespace {

using TimeManagerTest = testing_support::AppTest;

TEST_F(TimeManagerTest, SlowMotionRunsOnRealTimeAndYieldsToASetScale) {
    StartScene();
    std::vector<float> completedAt;
    const Callback<> note{this, [&] { completedAt.push_back(Time::Scale()); }};

    TimeManager::PlaySlowmotion(0, 1, tween::Ease::Linear, note);
    RunFor(0.5f);
    EXPECT_NEAR(Time::Scale(), 0.5f, 0.02f);
    EXPECT_TRUE(TimeManager::isTimeScaleChanged());

    TimeManager::SetTimescale(1);
    // Runs past the full second the change was to take, so one still at work would show.
    RunFor(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(TimeManager::isTimeScaleChanged());

    TimeManager::PlaySlowmotion(0.2f, 0, tween::Ease::Linear, note);
    Step();
    EXPECT_EQ(Time::Scale(), 0.2f);
    EXPECT_THAT(completedAt, testing::ElementsAre(0));
}

} // namespace
} // namespace Nerith::Core
