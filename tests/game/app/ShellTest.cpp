/*
 * Plays the game through scripted taps and simulated time to check what surrounds a stage: the
 * stored wallet and settings, pausing, the order of the screens, counters, toasts, the rating
 * prompt and the language. Results are read from the nodes on screen, the tracked events, the
 * journal and the log. Restarts within a test show what was really stored.
 */
#include "engine/platform/Preferences.h"
#include "fixtures/Journal.h"
#include "fixtures/StageTest.h"
#include "framework/audio/AudioHandler.h"
#include "framework/counters/UIMoneys.h"
#include "framework/localization/FindLocalizationText.h"
#include "framework/screens/RunScreens.h"
#include "framework/screens/UIHome.h"
#include "framework/screens/UIManager.h"
#include "framework/screens/UIRateUs.h"
#include "framework/toasts/UIPopups.h"
#include "framework/user/UserSession.h"
#include "game/stage/LevelFinishService.h"
#include "sdk/core/ZorvanKit.h"
#include "sim/autoplay/StageLog.h"
#include "sim/autoplay/Walker.h"

namespace testing_support {
namespace {

using namespace game;

class Shell : public StageTest {
protected:
    static std::string CounterText(std::string_view counter = "Money") {
        return At<TextLabel>(fmt::format("$UIMoneys/{}/Text", counter))->Text();
    }
};

TEST_F(Shell, KeepsTheWalletAndTheSwitchesThroughAStageChangeAndARestart) {
    StartGame();
    EXPECT_EQ(CounterText(), "15");

    ASSERT_TRUE(RunUntil(sim::Walker::HasControl, 10));
    // The press is held until the release below, so that the joystick can be seen while the finger
    // is down.
    Run("press 300 400\nwait 0.5");
    EXPECT_GT(At<FadeGroup>("$UIInput/Joystick")->alpha, 0.5f);
    Run("release\ntap $UIGame/Settings\nwait 1\ntap $UISettings/Panel/Music/Switch\nwait 0.3");
    Run("tap $UISettings/Panel/Close\nwait 1");
    User::GetData()->AddMoneys(4, false, MoneyType::SecondaryCurrency);

    LevelFinishService::FinishAndLoadNextLevel(0);
    ASSERT_TRUE(RunUntil([] { return sim::StageLog::CurrentStageID() == 2; }, 2));
    RunFor(1);
    EXPECT_EQ(TrackedEvents("application_loaded").size(), 2U) << "Once by each of its two paths";

    RestartGame();
    EXPECT_EQ(sim::StageLog::CurrentStageID(), 2);
    EXPECT_EQ(CounterText(), "15");
    EXPECT_EQ(CounterText("Crystals"), "4");
    EXPECT_FALSE(AudioHandler::musicOn());
    EXPECT_TRUE(AudioHandler::soundsOn());
}

TEST_F(Shell, GoingToTheBackgroundAlwaysLeavesAWayToResume) {
    StartGame();
    Run("background\nforeground\nwait 1");
    EXPECT_EQ(Time::Scale(), 0);

    // Again, while the pause screen is still fading from the tap.
    Run("tap $UIHome/Panel/Action\nwait 0.1\nbackground\nforeground\nwait 1");
    EXPECT_EQ(Time::Scale(), 0);

    Run("tap $UIHome/Panel/Action\nwait 1");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(UIManager::GetModule<UIHome>()->IsShown());
}

TEST_F(Shell, ThePauseScreenShowsBeforeTheStageHasBeenRevealed) {
    Start();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(World::actualWorld); }, 10));
    Run("background\nforeground\nwait 2");

    // The case is only met while the black still covers everything, so this must hold before the
    // order is checked.
    ASSERT_EQ(At<UiImage>("$UITransition/Black")->color.a, 1);
    // Later siblings are drawn over earlier ones, so the larger index puts the pause screen in
    // front of the black.
    EXPECT_GT(NodeAt("$UIHome")->SiblingIndex(), NodeAt("$UITransition")->SiblingIndex());

    Run("tap $UIHome/Panel/Action\nwait 1");
    EXPECT_EQ(At<UiImage>("$UITransition/Black")->color.a, 0);
}

TEST_F(Shell, ARevivedPlayerWaitsUntilTheGameIsRunAgain) {
    StartStage("");
    User::GetSession()->Fail();
    User::GetSession()->Revive();
    RunFor(0.5);
    // Revive alone leaves time stopped; it takes the tap on the start screen to set it going.
    EXPECT_EQ(Time::Scale(), 0);

    // The black stands still meanwhile, and the start screen must not be behind it.
    EXPECT_GT(NodeAt("$UIStart")->SiblingIndex(), NodeAt("$UITransition")->SiblingIndex());
    UIManager::GetModule<UIStart>()->Show();
    Run("wait 0.5\ntap $UIStart/Panel/Action\nwait 2");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(At<UiImage>("$UITransition/Black")->color.a, 0);
}

TEST_F(Shell, StartsOnAStoreOfGarbage) {
    Prepare();
    for (const char* key :
         {"Stage", "moneys", "seconodryMoneys", "music", "haptic", "RateUs_Attempts",
          "RateUs_TimeStamp", "MixedStagesQueue", "Save Data_1"}) {
        Preferences::SetString(key, "1,,x");
    }
    Preferences::SetInt("nickname", 3);
    Preferences::SetInt("tickets", 7);
    StartGame();

    // The unreadable balance counts as none stored, which leaves the 15 a new game starts with.
    EXPECT_EQ(CounterText(), "15");
    EXPECT_EQ(CounterText("Tickets"), "7");
    EXPECT_TRUE(AudioHandler::musicOn());
    EXPECT_TRUE(Logged("\"moneys\" is not an integer"));
}

TEST_F(Shell, ACounterEndsOnTheNewestBalanceAndChangesUnitSmoothly) {
    StartStage("");
    const Ref<UIMoneys> counters = UIManager::GetModule<UIMoneys>();
    counters->UpdateMoneyText(true, MoneyType::MainCurrency, 1, 500);
    // The shorter count ends first, at 0.3 s; were the one to 500 still running, it would
    // overwrite 9990 by the end of its second.
    counters->UpdateMoneyText(true, MoneyType::MainCurrency, 0.3f, 9990);
    RunFor(1.5);
    EXPECT_EQ(CounterText(), "9990");

    counters->UpdateMoneyText(true, MoneyType::MainCurrency, 1, 10500);
    // The count still stands at 9990 but is already written in the unit of its goal: 9.99 thousand
    // rounds to 10.0K, so the unit does not jump midway.
    EXPECT_EQ(CounterText(), "10.0K");
    RunFor(1.1);
    EXPECT_EQ(CounterText(), "10.5K");
}

TEST_F(Shell, CountToastsAddUpWhileTheyFollowQuicklyAndAreReused) {
    StartStage("");
    const Ref<UIPopups> toasts = UIManager::GetModule<UIPopups>();
    const auto show = [&](float value) {
        const auto toast =
            toasts->ProceedPopup<CountIconPopup>(1, {1, 1}).SetCountValue(value, false);
        return toast.popup.As<CountIconPopup>()->text()->Text();
    };

    EXPECT_EQ(show(5), "+5");
    RunFor(0.5);
    // While the toast is up the count goes on from 5, giving 5 + 3 = 8; after the 1.5 s below it
    // is over, and counting begins at 3 again.
    EXPECT_EQ(show(3), "+8");
    RunFor(1.5);
    EXPECT_FALSE(toasts->isPopupRunning<CountIconPopup>());
    EXPECT_EQ(show(3), "+3");
    // Three shows leave only two children, as a finished toast is taken up again.
    EXPECT_EQ(toasts->GetNode()->ChildCount(), 2);

    EXPECT_FALSE(toasts->ProceedPopup<TextPopup>("no such name", 1, {1, 1}).SetText("x", 9).popup);
}

// Two counts over each other are read as neither: the one before goes as the next comes, whether
// it is still held or already fading out, and one of another kind stays.
TEST_F(Shell, ACountToastTakesThePlaceOfTheOneBeforeAtOnce) {
    StartStage("");
    const Ref<UIPopups> toasts = UIManager::GetModule<UIPopups>();
    const auto show = [&] {
        return toasts->ProceedPopup<CountIconPopup>(1, {1, 1}).SetCountValue(10, true).popup;
    };
    // Its 10 s outlast both rounds, which take about 4.3 s together.
    const Ref<Popup> words = toasts->ProceedPopup<TextPopup>(10, {1, 1}).popup;

    for (const float shownFor : {0.5f, 0.8f}) {
        const Ref<Popup> before = show();
        RunFor(shownFor);
        // Had the toast already gone by itself, the check after the next one would prove nothing.
        ASSERT_TRUE(before->GetNode()->IsActive()) << "shown for " << shownFor;
        const Ref<Popup> next = show();
        EXPECT_FALSE(before->GetNode()->IsActive()) << "shown for " << shownFor;
        Step();
        EXPECT_GT(next->group->alpha, 0) << "shown for " << shownFor;
        RunFor(1.5f);
    }
    EXPECT_TRUE(words->GetNode()->IsActive()) << "a toast of another kind";
}

TEST_F(Shell, AnyStarEndsTheAskingForARating) {
    // Set before the game starts, so that the start-up takes it in; the script's first wait
    // matches the delay of 2 s.
    settings.options.remoteConfig =
        WriteFile("remote.json", R"({"game_settings":{"showRateUsDelay":2}})");
    StartGame();
    Run("wait 2\ntap $Star_5\ntap $UIRateUs/Panel/Rate\nwait 1");
    EXPECT_EQ(TrackedEvents("rate_us").at(0)["param1"], 5);
    EXPECT_EQ(JournalLines("OpenAddress").size(), 1U);

    RestartGame();
    // Longer than the delay of 2 s, so the prompt would have come if the answer had not been
    // stored.
    RunFor(3);
    EXPECT_FALSE(UIManager::GetModule<UIRateUs>()->IsShown());
}

TEST_F(Shell, LabelsFollowTheLanguageAndThoseThatAreGoneAreSkipped) {
    StartStage("");
    Run("tap $UIGame/Settings\nwait 1");
    // The labels below this node are gone when the language changes, and must not keep the others
    // from being translated.
    DestroyNow(NodeAt("$UISettings/Panel/Music"));

    FindLocalizationText::Instance->ChangeLanguage(static_cast<int>(ZorvanKitLanguage::German));
    EXPECT_EQ(At<TextLabel>("$UISettings/Panel/Ribbon/Text")->Text(), "Einstellungen");
}

} // namespace

} // namespace testing_support
