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
    for (const char* bad :
         {"jump", "wait", "wait soon", "call Nowhere Probe.Increment", "set Top Probe.number 1",
          "dump /no/such/folder/dump.json", "await 1 played Top", "await 1 rain Top"}) {
        EXPECT_THAT([&] { Run(std::string("wait 0\n") + bad); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("line 2")))
            << bad;
    }
}

// What it awaits comes from other threads, which a loaded machine slows down as much as the frames,
// so its bound is of real time however far the game's clock has gone.
TEST_F(Scripts, AwaitGivesUpAfterItsRealTimeAndNotItsGameTime) {
    StartScene("[{name: Video, components: {RectTransform: 64, UiImage: , VideoPlayer: .}}]");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THAT([&] { Run("await 0.3 played Video"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("real time")));

    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took.count(), 0.3);
    EXPECT_GT(Time::FrameCount(), 1) << "It plays frames while it waits";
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
