/*
 * Plays the fishing game through simulated touches and checks the catch, the attempts left and
 * whether control returns to the player. WalkOutAndCast brings the angler to the spot and waits
 * for the pull, and Play then alternates holding and resting until the pull ends. The fatigue
 * allowed decides the outcome: resting above 0.64 catches the fish, never resting loses it. Other
 * tests load stored attempts directly or leave the touches to the autoplayer.
 */
#include "engine/input/Input.h"
#include "engine/platform/Preferences.h"
#include "fixtures/StageTest.h"
#include "framework/functions/Utilities.h"
#include "framework/input/UserInput.h"
#include "game/fishing/FishPlace.h"
#include "game/fishing/PlayerFishingInteract.h"
#include "sim/autoplay/Autoplayer.h"

namespace testing_support {
namespace {

using namespace game;

/// Fishing by touches alone.
class Angling : public StageTest {
protected:
    static Ref<FishPlace> Place() { return At<FishPlace>("$Fishing/Place"); }

    static Ref<PlayerFishingInteract> Angler() {
        return PlayerBehaviour::Get()->Find<PlayerFishingInteract>();
    }

    void AwaitCast() {
        // A failed ASSERT leaves only this helper, so the calling test goes on and reports its own
        // failures too.
        ASSERT_TRUE(RunUntil([] { return Angler()->IsPulling(); }, 5));
    }

    void WalkOutAndCast() {
        Run("walk $Fishing/Place");
        AwaitCast();
        RunFor(0.4);
    }

    /// Pulls until the angler is so tired, rests, and so on, until the fish is caught or lost.
    void Play(float mostFatigue) {
        // Each round holds until fatigue passes mostFatigue or the pull ends, then rests down to
        // zero. With infinity the limit is never passed, so the finger stays down until the fish
        // is lost.
        while (Angler()->IsPulling()) {
            Run("press 360 700");
            ASSERT_TRUE(RunUntil(
                [=] { return !Angler()->IsPulling() || Angler()->Fatigue() > mostFatigue; }, 10));
            Run("release");
            ASSERT_TRUE(RunUntil([] { return Angler()->Fatigue() == 0; }, 2));
        }
    }
};

class Fishing : public Angling {
protected:
    Fishing() {
        Prepare();
        // The flag is stored before Start, so it is already in place when the scene loads.
        Preferences::SetInt("Is First Fishing", 1);
        Start("gallery/fishing");
        NodeAt("$Tour")->SetActive(false);
        Run("wait 2\ncall $Market Building.Upgrade\nwait 1.5");
    }
};

/// The pier of the second stage, with the shipped remote configuration, once its port is built.
class HarbourFishing : public Angling {
protected:
    HarbourFishing() {
        settings.stage = 2;
        StartGame();
        // The lesson shows the pier first, and hands the player back after that.
        Run("call $Port Building.Upgrade\nwait 12");
    }
};

TEST_F(Fishing, RestingCatchesAFishAndHoldingOnLosesOne) {
    WalkOutAndCast();
    Play(0.64f);
    EXPECT_EQ(CountCarried("Fish"), 1);
    // An attempt is used up whether the fish is caught or lost: the spot goes from 5 to 4 here and
    // to 3 below, while the catch stays at one fish.
    EXPECT_EQ(Place()->CurrentCountFish(), 4);

    AwaitCast();
    Play(infinity);
    EXPECT_EQ(CountCarried("Fish"), 1);
    EXPECT_EQ(Place()->CurrentCountFish(), 3);
}

TEST_F(Fishing, LeavingTiredCostsNothingAndGivesControlBack) {
    WalkOutAndCast();
    Run("press 360 700\nwait 2.5\ntap $UIFishing/Exit\nwait 5");
    EXPECT_FALSE(Angler()->IsFishing());
    // A pull that is broken off by leaving does not count as an attempt, so all five remain.
    EXPECT_EQ(Place()->CurrentCountFish(), 5);
    EXPECT_TRUE(User::GetInput()->inputEnabled);

    Run("walk $Shore");
    WalkOutAndCast();
}

TEST_F(Fishing, AnAdvertRefillsAnEmptySpotAndTheRodIsCast) {
    // A timer of 0 must not be read as a moment long past, or the spot would refill itself before
    // the advert is tapped.
    Place()->Load(R"({"countFloat":0,"timer":0})");
    Run("walk $Fishing/Place\nwait 2.5");
    EXPECT_FALSE(Angler()->IsPulling());

    Run("tap $UIFishing/Refill/Button");
    ASSERT_TRUE(RunUntil([] { return Angler()->IsPulling(); }, 15));
    EXPECT_EQ(Place()->CurrentCountFish(), 5);
}

TEST_F(Fishing, AttemptsComeBackByTheWallClock) {
    // One attempt returns every 60 seconds, and the result is held between 0 and 5. After 600
    // seconds 2 would become 12 and is cut to 5; a timer 180 seconds in the future would give -1
    // and is raised to 0. The huge values check that the sum survives numbers beyond any integer.
    const struct {
        int stored;
        double secondsAgo;
        int loaded;
    } cases[]{{2, 600, 5}, {2, -180, 0}, {-7, 1, 0}, {1, 1e300, 5}, {1, -1e300, 0}, {2, 150, 4}};

    for (const auto& [stored, secondsAgo, loaded] : cases) {
        Place()->Load(fmt::format(R"({{"countFloat":{},"timer":{}}})", stored,
                                  Utilities::GetTimestamp() - secondsAgo));
        EXPECT_EQ(Place()->CurrentCountFish(), loaded) << stored << " " << secondsAgo;
    }

    // The last case stored 2 attempts 150 seconds ago, which makes 4 and half of a fifth. The
    // other half takes 30 seconds, so 29 are too few and 31 enough.
    RunFor(29);
    EXPECT_EQ(Place()->CurrentCountFish(), 4);
    RunFor(2);
    EXPECT_EQ(Place()->Save(), R"({"countFloat":5,"timer":0})");
}

TEST_F(Fishing, TheAutoplayerWhoWandersOntoTheJettyTapsItsWayOut) {
    WalkOutAndCast();
    sim::Autoplayer(Sim()).PlayUntil([] { return !Angler()->IsFishing(); });
    EXPECT_TRUE(RunUntil([] { return User::GetInput()->inputEnabled; }, 5));
}

TEST_F(Fishing, TheCarelessAutoplayerFishesAndWalksOff) {
    // It may walk off before a fish is caught or lost, but not every time.
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
        Run("walk $Shore");
        WalkOutAndCast();
        sim::Autoplayer careless(Sim());
        careless.BeCareless(seed);
        careless.PlayUntil([] { return !Angler()->IsFishing(); });
        EXPECT_TRUE(RunUntil([] { return User::GetInput()->inputEnabled; }, 5)) << seed;
    }
    // A count below 5 proves that at least one of the four pulls ran to its end.
    EXPECT_LT(Place()->CurrentCountFish(), 5);
}

TEST_F(Fishing, TheCarelessAutoplayerLiftsItsFingerWhenItStopsInTheMiddleOfAPull) {
    WalkOutAndCast();
    {
        // The block ends the autoplayer's life while the finger is still down, and the touch must
        // be lifted with it.
        sim::Autoplayer careless(Sim());
        careless.BeCareless(1);
        careless.PlayUntil([] { return Input::IsPointerHeld() || !Angler()->IsPulling(); });
        ASSERT_TRUE(Input::IsPointerHeld());
    }
    Run("wait 0.1");
    EXPECT_FALSE(Input::IsPointerHeld());
}

TEST_F(HarbourFishing, AFishIsCaughtAndOneLostAndTheAttemptsComeBackWhileTheGameIsClosed) {
    WalkOutAndCast();
    Play(0.64f);
    EXPECT_EQ(CountCarried("Fish"), 1);
    AwaitCast();
    Play(infinity);
    EXPECT_EQ(CountCarried("Fish"), 1);
    EXPECT_EQ(Place()->CurrentCountFish(), 3);

    RestartGame();
    EXPECT_EQ(Place()->CurrentCountFish(), 3);
    // Ten minutes away would bring back ten attempts, so the 3 that were left are filled up to the
    // limit of 5.
    Restart(std::chrono::minutes(10));
    AwaitStage();
    EXPECT_EQ(Place()->CurrentCountFish(), 5);
}

} // namespace
} // namespace testing_support
