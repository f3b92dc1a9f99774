#include "fixtures/GameTest.h"
#include "fixtures/Probe.h"
#include "fixtures/StageTest.h"
#include "sim/Snapshot.h"

namespace testing_support {
namespace {

class Scripts : public GameTest {
protected:
    Scripts() { StartScene("[{name: Top, children: [{name: My Lamp, components: {Probe: }}]}]"); }
};

TEST_F(Scripts, ReachComponentsThroughTheirDescriptions) {
    const std::string before = sim::StateHash();
    Run(R"(
# A comment
set "Top/My Lamp" Probe.number 4
call "$My Lamp" Probe.Increment
call Top Node.SetPosition [1, 2, 3]
wait 0.5
)");

    EXPECT_EQ(At<Probe>("$My Lamp")->number, 5);
    EXPECT_EQ(NodeAt("Top")->Position(), Vector3(1, 2, 3));
    EXPECT_EQ(Time::FrameCount(), 30);
    EXPECT_NE(sim::StateHash(), before);
}

TEST_F(Scripts, NoFrameRunsInTheBackgroundButTheClockGoesOn) {
    Run("background\nwait 60\nforeground\nwait 1");
    EXPECT_NEAR(Time::RealNow(), 61, 0.01f);
    EXPECT_LT(Time::Now(), 2);
}

TEST_F(Scripts, AFailureNamesItsLine) {
    for (const char* bad : {"jump", "wait", "wait soon", "call Nowhere Probe.Increment",
                            "set Top Probe.number 1", "dump /no/such/folder/dump.json"}) {
        EXPECT_THAT([&] { Run(std::string("wait 0\n") + bad); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("line 2")))
            << bad;
    }
}

using ScriptedPlay = StageTest;

// Stage ids go on rising as the stages come round again, so an id below the current one is never
// met again.
TEST_F(ScriptedPlay, EndsAtOnceOnAStageAlreadyReached) {
    settings.stage = 3;
    StartGame();
    const std::int64_t frames = Time::FrameCount();
    Run("autoplay stage 2");
    EXPECT_LE(Time::FrameCount(), frames + 1);
}

// A staying player never leaves its stage, so no stage limit could end its play: it is refused
// before a frame is played, whether or not the stage has been reached.
TEST_F(ScriptedPlay, RefusesToStayWhileItPlaysToAStage) {
    settings.stage = 3;
    StartGame();
    const std::int64_t frames = Time::FrameCount();
    for (const char* limit : {"stage 2", "stage 3"}) {
        EXPECT_THAT([&] { Run(fmt::format("autoplay {} staying", limit)); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("staying")))
            << limit;
    }
    EXPECT_EQ(Time::FrameCount(), frames);
}

} // namespace
} // namespace testing_support
