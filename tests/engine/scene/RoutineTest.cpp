/*
 * Checks when routines resume and what ends them, by counting how often their bodies get past a
 * wait. A routine runs up to its first wait inside Start, so its first increment needs no Step.
 */
#include "fixtures/Probe.h"

namespace testing_support {
namespace {

class Routines : public AppTest {
protected:
    Routines() {
        StartScene("[{name: A, components: {Probe: }}]");
        host = At<Probe>("A");
    }

    Routine CountAfter(Wait wait) {
        co_await wait;
        ++count;
    }

    // The function is taken by value so that the coroutine holds its own copy; a reference to a
    // temporary would dangle after the first wait.
    Routine CountEveryFrame(std::function<void()> then = {}) {
        while (true) {
            ++count;
            if (then) {
                then();
            }
            co_await NextFrame();
        }
    }

    Routine CountAround(Routine inner) {
        ++count;
        co_await inner;
        ++count;
    }

    static Routine FailAfterAFrame() {
        co_await NextFrame();
        throw std::runtime_error("planted");
    }

    Ref<Probe> host;
    int count = 0;
};

TEST_F(Routines, APauseHoldsGameTimeAndPhysicsButNotRealTime) {
    Time::SetScale(0);
    host->Start(CountAfter(GameSeconds(0.5f)));
    host->Start(CountAfter(NextPhysicsStep()));
    host->Start(CountAfter(RealSeconds(0.5f)));
    // Half a second is 30 frames: only the wait in real time ends on the 30th.
    Step(29);
    EXPECT_EQ(count, 0);
    Step();
    EXPECT_EQ(count, 1);

    Time::SetScale(1);
    RunFor(0.5f);
    EXPECT_EQ(count, 3);
}

TEST_F(Routines, AWaitOfZeroLastsAFrameButEndOfFrameDoesNot) {
    host->on["first"] = [this] {
        host->Start(CountAfter(GameSeconds(0)));
        host->Start(CountAfter(EndOfFrame()));
    };
    Step();
    EXPECT_EQ(count, 1);
    Step();
    EXPECT_EQ(count, 2);
}

TEST_F(Routines, DeactivationEndsThemForGoodButSwitchingOffDoesNot) {
    const RoutineHandle routine = host->Start(CountEveryFrame());
    host->SetEnabled(false);
    Step(2);
    EXPECT_EQ(count, 3);

    host->GetNode()->SetActive(false);
    // Starting on an inactive node runs nothing, not even the first increment, so the count stays
    // at 3.
    host->Start(CountEveryFrame());
    host->GetNode()->SetActive(true);
    Step(2);
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Routines, OneMayStopItselfOrDestroyItsOwner) {
    // The outer routine counts 1 and the inner 2, then both are stopped from within Start and
    // never resume.
    host->Start(CountAround(CountEveryFrame([this] { host->StopAllRoutines(); })));
    Step(2);
    EXPECT_EQ(count, 2);

    host->Start(CountEveryFrame([this] {
        if (count == 4) {
            DestroyNow(host->GetNode());
        }
    }));
    Step(3);
    EXPECT_EQ(count, 4);
}

TEST_F(Routines, AnAwaitedRoutineReturnsToItsCallerOrEndsItWithItsFault) {
    // One count comes at the start; the step adds the inner one, the outer's second and that of
    // the routine waiting for it, 4 in all.
    const RoutineHandle first = host->Start(CountAround(CountAfter(NextFrame())));
    host->Start(CountAfter(UntilFinished(first)));
    Step();
    EXPECT_EQ(count, 4);

    // The fault passes through the caller, whose second increment is lost, yet it is reported
    // once.
    host->Start(CountAround(FailAfterAFrame()));
    Step(2);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(TakeFaults(), 1);
}

TEST_F(Routines, RepeatingCallsKeepTheirPeriodUntilCancelled) {
    host->CallEvery(0.5f, 0.21f, {host, &Probe::Increment});
    host->GetNode()->SetActive(false);
    // One call at 0.5 seconds and 50 more in the remaining 10.6 make 51. Rounding each period up
    // to 13 whole frames would give only 49.
    RunFor(11.1f);
    EXPECT_EQ(host->number, 51);

    host->CancelRepeatingCalls();
    RunFor(1);
    EXPECT_EQ(host->number, 51);
}

} // namespace
} // namespace testing_support
