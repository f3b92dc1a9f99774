/*
 * Puts lessons into a small stage written as YAML and checks when they start, what they hold back
 * and what they record. StartLesson provides that stage and starts the game; most lessons then
 * wait until the test calls Building.Upgrade on $Trigger. From there the tests mix script
 * commands, touches and game time, and read the outcome from the lesson's own save string.
 * LessonLock builds on the same fixture and uses its float parameter to move a popup or the
 * promotion box to different moments around the darkening.
 */
#include "engine/platform/Preferences.h"
#include "fixtures/StageTest.h"
#include "framework/config/Settings.h"
#include "framework/input/UserInput.h"
#include "framework/screens/UIManager.h"
#include "framework/screens/UISettings.h"
#include "game/events/buildings/BuildingEventHolder.h"
#include "game/events/buildings/BuildingEventsController.h"
#include "game/events/thieves/Raccoon.h"
#include "game/events/thieves/RaccoonEventController.h"
#include "game/offers/popups/UITaxesPopup.h"
#include "game/progression/levels/UpgradesLevelService.h"
#include "game/screens/upgrades/UIUpgrades.h"
#include "game/tutorials/EventTutorial.h"
#include "game/tutorials/FocusOnEnable.h"
#include "game/tutorials/UpgradesTutor.h"
#include "sim/Hand.h"

namespace testing_support {
namespace {

using namespace game;

/// Plays a stage that has fires and thieves, two houses, and the given lesson.
class Tutorials : public StageTest {
protected:
    // The text goes between the braces of the Lesson node's components, so it may list several,
    // separated by commas. Literal braces of the YAML are doubled for fmt::format, but those
    // inside the argument are copied as they are and stay single. The stage has to be provided
    // before StartGame loads it.
    void StartLesson(std::string_view components) {
        Provide("scenes/stages/pinewood-shoals.yaml", fmt::format(R"(
- template: stage/common
  components: {{World: {{levelID: 2}}}}
  children:
    - name: Island
      template: stage/island
      components: {{LevelChunk: {{isUnlocked: true}}}}
      set: {{Land/Island.outline: circle 20}}
      children: [{{name: Far, under: Spawns, at: [16, 0, 0]}}]
    - {{name: Home, template: buildings/house, at: [0, 0, -8], set: {{Building.startLevel: 0}}}}
    - {{name: Trigger, template: buildings/house, at: [8, 0, -8], set: {{Building.repairLocked: true}}}}
    - name: Lesson
      at: [-9, 0, 4]
      components: {{{}}}
      children: [{{template: tutorials/zone}}, {{template: tutorials/arrow}}]
)",
                                                                  components));
        StartGame();
    }

    /// What covers the screen as the lesson is about to show the fire, and what uncovers it.
    void ExpectFireWaitsFor(void (*cover)(), std::string_view uncover) {
        StartLesson("FireEventTutorial: {_startWhenComplete: $Trigger, _targetBuilding: $Home, "
                    "_tutorZone: TutorZone}");
        // The cover goes up right after the upgrade, before the fire is due. Uncovered, the house
        // burns within 5.5 s, as the quitting test shows, so 8 s without a fire means that the
        // lesson is waiting and not merely slow.
        Run("call $Trigger Building.Upgrade");
        cover();
        RunFor(8);
        EXPECT_FALSE(IsBurning());

        Run(uncover);
        EXPECT_TRUE(RunUntil(IsBurning, 5));
    }

    // Read through the interface, so it serves lessons with different formats: "1" for a finished
    // fire or raccoon lesson, JSON for the upgrades lesson.
    static std::string Stored() { return At<ISaveComponent>("$Lesson")->Save(); }
    static bool IsBurning() {
        return At<Building>("$Home")->stateController()->IsIn(BuildingEventEnum::Fire);
    }
};

TEST_F(Tutorials, TheFireLessonSurvivesQuittingAndEndsWhenThePlayerSetsToWork) {
    // Looked up at each call, so that the check after the restart asks the controller of the game
    // then running.
    const auto schedule = [] { return DiNodeExternal::Get<BuildingEventsController>(); };
    StartLesson("FireEventTutorial: {_startWhenComplete: $Trigger, _targetBuilding: $Home, "
                "_tutorZone: TutorZone}");
    // The lesson keeps the ordinary building events off from the start, and they come on again
    // only once it is over.
    EXPECT_FALSE(schedule()->IsEnabled());

    Run("call $Trigger Building.Upgrade\nwait 5.5");
    EXPECT_TRUE(IsBurning());
    RestartGame();
    // Nothing upgrades $Trigger a second time: the fire has to come back from what was saved, with
    // the lesson still unfinished.
    ASSERT_TRUE(RunUntil(IsBurning, 6));

    // Reaching the door of the burning house is enough to end the lesson; the fire need not be
    // out.
    Run("wait 4\nwalk $Home/Door\nwait 1");
    EXPECT_EQ(Stored(), "1");
    EXPECT_TRUE(schedule()->IsEnabled());
    EXPECT_FALSE(NodeAt("$Lesson/TutorZone")->IsActive());
}

TEST_F(Tutorials, TheFireLessonWaitsForTheCardsOfALevelUp) {
    ExpectFireWaitsFor(
        [] {
            const Ref<UpgradesLevelService> levels = UpgradesLevelService::Get();
            // Giving the whole of the current maximum fills the level in one call, whatever it has
            // gathered so far, and so brings up the cards.
            levels->AddExp(levels->GetCurrentMaxXP(), std::nullopt);
        },
        "tap $Card_1/Face\nwait 1\ntap $UIUpgradesCards/Panel/Close");
}

TEST_F(Tutorials, TheFireLessonWaitsForAnOfferToBeClosed) {
    ExpectFireWaitsFor([] { UIManager::GetModule<UITaxesPopup>()->Show(); },
                       "tap $UITaxesPopup/Panel/Close");
}

TEST_F(Tutorials, TheRaccoonLessonEndsThoughTheRaccoonIsGoneEarly) {
    StartLesson(
        "RaccoonEventTutorial: {_startWhenComplete: $Trigger, _targetBuilding: $Trigger, "
        "_spawnBuilding: $Home, _spawnPointRaccoon: ., fxSpawn: 'template:effects/white_poof'}");
    const auto thieves = DiNodeExternal::Get<RaccoonEventController>();
    EXPECT_FALSE(thieves->IsEnabled());

    Run("call $Trigger Building.Upgrade\nwait 5.5");
    ASSERT_EQ(thieves->raccoons.size(), 1U);
    // Takes away the only raccoon while the lesson is still running. The lesson has to finish
    // without it and give back both the thieves' schedule and the input, or the player would be
    // left locked.
    thieves->raccoons.front()->Find<Raccoon>()->Dead(NodeAt("$Home"), true);
    RunFor(6);
    EXPECT_EQ(Stored(), "1");
    EXPECT_TRUE(thieves->IsEnabled());
    EXPECT_TRUE(User::GetInput()->inputEnabled);
}

TEST_F(Tutorials, TheUpgradesLessonPaysForTheOneThingThatCanBeTapped) {
    StartLesson("UpgradesTutor: {shopToBuild: $Trigger, _targetUpgrade: upgrades/Capacity}");
    const Ref<Upgrade> upgrade = Assets::Load<Upgrade>("upgrades/Capacity");
    // Level 1 makes the upgrade an owned one; the lesson passes over one that is not.
    upgrade->SetLevel(1);
    // With no coins the purchase can go through only if the lesson supplies the price, and a
    // balance of 0 afterwards shows that it gave no more than that.
    SetCoins(0);
    Run("call $Trigger Building.Upgrade\nwait 4");

    const Ref<UIUpgrades> list = UIManager::GetModule<UIUpgrades>();
    const Ref<Node> close = list->GetNode()->FindDescendant("Close");
    // ObstacleToTap gives an empty string when a touch would get through, so here something has to
    // lie over the close button.
    EXPECT_NE(sim::Hand::ObstacleToTap(close), "");

    const sim::Hand hand([this] { Step(); });
    hand.TapAt(sim::Hand::PointOf(NodeAt("$ClickHandTutor/Group")));
    RunFor(1);
    EXPECT_EQ(upgrade->GetLevel(), 2);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Stored(), R"({"isPassed":true})");
    hand.Tap(close);
}

TEST_F(Tutorials, TheUpgradesLessonOpensTheListOnlyOnceTheOpenPopupIsClosed) {
    StartLesson("UpgradesTutor: {shopToBuild: $Trigger, _targetUpgrade: upgrades/Capacity}");
    Assets::Load<Upgrade>("upgrades/Capacity")->SetLevel(1);
    // The settings are opened before the shop is built. The list takes a purchase 4 s after the
    // upgrade when nothing is open, so 6 s would be enough for it to appear over them.
    Run("tap $UIGame/Settings\ncall $Trigger Building.Upgrade\nwait 6");
    ASSERT_TRUE(NodeAt("$UISettings")->IsActive());
    EXPECT_FALSE(NodeAt("$UIUpgrades")->IsActive()) << "it opened over the settings";

    Run("tap $UISettings/Panel/Close");
    EXPECT_TRUE(RunUntil([] { return NodeAt("$UIUpgrades")->IsActive(); }, 4));
}

TEST_F(Tutorials, TheFireLessonWaitsForTheSettingsToBeClosed) {
    ExpectFireWaitsFor([] { UIManager::GetModule<UISettings>()->Show(); },
                       "tap $UISettings/Panel/Close");
}

/// The upgrades lesson, with something coming due at a time in or around its darkening's delay.
class LessonLock : public Tutorials, public testing::WithParamInterface<float> {
protected:
    void StartUpgradesLesson() {
        StartLesson("UpgradesTutor: {shopToBuild: $Trigger, _targetUpgrade: upgrades/Capacity}");
        Assets::Load<Upgrade>("upgrades/Capacity")->SetLevel(1);
    }

    /// The list opens within 3 s of the darkening's delay, and the button the lesson points at
    /// takes a touch.
    void ExpectTheListOpensUnderTheDarkening() {
        constexpr float darkeningDelay = 2.3f;
        // The limit is 2.3 + 3 = 5.3 s from the call, so the upgrade of $Trigger has to come just
        // before it.
        EXPECT_TRUE(RunUntil([] { return NodeAt("$UIUpgrades")->IsActive(); }, darkeningDelay + 3))
            << "the darkening locks the game";
        RunFor(1);
        EXPECT_EQ(sim::Hand::ObstacleToTap(NodeAt("$CapacitySlot/Open/Buy")), "");
    }
};

// The promotion box shows in the corner after the player has left the screen alone; the lesson
// does not wait for it, since only a touch ends it, and the darkening takes every touch.
TEST_P(LessonLock, ThePromotionBoxDoesNotHoldBackTheList) {
    // The device, the remote settings and the preference are all in place before
    // StartUpgradesLesson starts the game.
    settings.options.device = WriteFile("device.json", R"({"inPlay":{"available":true}})");
    settings.options.remoteConfig = WriteFile(
        "remote.json", R"({"game_settings":{"zorvanPromoEnabled":1},)"
                       R"("runtime":{"inplay_type":1},"ads_settings":{"inplay_id":"a"}})");
    Prepare();
    Preferences::SetInt("RateUs_FirstShown", 1);
    StartUpgradesLesson();
    RunFor(GetParam());
    Run("call $Trigger Building.Upgrade");
    ExpectTheListOpensUnderTheDarkening();
    // A minute with no touch gives the box time to come up; the list has to stay open through it.
    RunFor(60);
    EXPECT_TRUE(NodeAt("$UIUpgrades")->IsActive());
}

// A timed popup that comes due under the darkening would lie under it, where it cannot be closed:
// it waits for the lesson.
TEST_P(LessonLock, TheTaxesPopupWaitsForTheLessonAndComesAfterIt) {
    StartUpgradesLesson();
    constexpr float taxesDelay = 2.5f;
    // How long before the shop the taxes are enabled, so that they come due GetParam() seconds
    // into the lesson. For 0.5 it is 2, and the taxes go first; for 3.5 it is -1, and the shop is
    // built a second ahead of them.
    const float early = taxesDelay - GetParam();
    const auto enableTaxes = [this] { Run("call $World World.EnableTaxes false"); };
    const auto buildTheShop = [this] { Run("call $Trigger Building.Upgrade"); };
    if (early > 0) {
        enableTaxes();
        RunFor(early);
        buildTheShop();
    } else {
        buildTheShop();
        RunFor(-early);
        enableTaxes();
    }
    ExpectTheListOpensUnderTheDarkening();
    EXPECT_FALSE(NodeAt("$UITaxesPopup")->IsActive()) << "it opened under the darkening";

    const sim::Hand hand([this] { Step(); });
    // The purchase ends the lesson and lifts the darkening, but the list stays open and still
    // holds the popup back until it is closed.
    hand.TapAt(sim::Hand::PointOf(NodeAt("$ClickHandTutor/Group")));
    RunFor(1);
    EXPECT_EQ(Stored(), R"({"isPassed":true})");
    EXPECT_FALSE(NodeAt("$FocusFadeTutor")->IsActive());
    hand.Tap(NodeAt("$UIUpgrades")->FindDescendant("Close"));
    ASSERT_TRUE(RunUntil([] { return !NodeAt("$UIUpgrades")->IsActive(); }, 1));
    EXPECT_TRUE(RunUntil([] { return NodeAt("$UITaxesPopup")->IsActive(); }, 1));
    RunFor(1);
    EXPECT_EQ(sim::Hand::ObstacleToTap(NodeAt("$UITaxesPopup/Panel/Close")), "");
}

// For the box, the seconds before the shop is built; for the taxes, the seconds into the lesson at
// which they come due.
INSTANTIATE_TEST_SUITE_P(, LessonLock, testing::Values(0.5f, 1.5f, 3.0f, 3.5f, 5.0f),
                         [](const auto& info) {
                             // Test names may not hold a dot, so the seconds are written as whole
                             // milliseconds: 0.5 becomes At500ms.
                             return fmt::format("At{}ms", static_cast<int>(info.param * 1000));
                         });

TEST_F(Tutorials, TheUpgradesLessonPassesOverAnUpgradeThatIsNotOwned) {
    StartLesson("UpgradesTutor: {shopToBuild: $Trigger, _targetUpgrade: upgrades/WaterPump}");
    Run("call $Trigger Building.Upgrade\nwait 4");
    // The upgrade was given no level here, so the lesson counts as passed without darkening the
    // screen.
    EXPECT_FALSE(NodeAt("$FocusFadeTutor")->IsActive());
    EXPECT_EQ(Stored(), R"({"isPassed":true})");
}

TEST_F(Tutorials, AnEmptyOrNullEntryFailsAndKeepsTheRecord) {
    StartLesson("UpgradesTutor: {shopToBuild: $Trigger, _targetUpgrade: upgrades/WaterPump}, "
                "FocusOnEnable: ");
    // Both components sit on one node, so each is fetched by its own type and not by the interface
    // they share.
    const Ref<ISaveComponent> lessons[]{At<UpgradesTutor>("$Lesson"), At<FocusOnEnable>("$Lesson")};
    for (const Ref<ISaveComponent>& lesson : lessons) {
        // One entry carries the keys of both lessons, so the same text sets either record before
        // the bad entries are tried.
        lesson->Load(R"({"isPassed":true,"isPlayed":true})");
        const std::string kept = lesson->Save();
        for (const char* entry : {"", "null"}) {
            // Throwing is not enough: the record has to be the same after the failure, so an entry
            // has to be refused before it changes anything.
            EXPECT_ANY_THROW(lesson->Load(entry)) << entry;
            EXPECT_EQ(lesson->Save(), kept) << entry;
        }
    }
}

TEST_F(Tutorials, ArrowsLeadANewPlayerOnly) {
    StartLesson("TutorSequence: {helpArrows: [TutorZone, Arrow], buildingsSequence: [$Trigger]}");
    EXPECT_TRUE(NodeAt("$Lesson/TutorZone")->IsActive());

    // The first log moves the sequence from its first arrow to its second.
    Give("Log", 1);
    Step(2);
    EXPECT_FALSE(NodeAt("$Lesson/TutorZone")->IsActive());
    EXPECT_TRUE(NodeAt("$Lesson/Arrow")->IsActive());

    RestartGame();
    // The second arrow was showing at the restart, yet it is not brought back.
    EXPECT_FALSE(NodeAt("$Lesson/Arrow")->IsActive());
}

} // namespace
} // namespace testing_support
