#include "engine/base/Json.h"
#include "engine/platform/Preferences.h"
#include "fixtures/StageTest.h"
#include "framework/adverts/AdvertisingAdapter.h"
#include "framework/screens/UIManager.h"
#include "framework/toasts/PopupKinds.h"
#include "framework/toasts/UIPopups.h"
#include "framework/user/User.h"
#include "framework/user/UserData.h"
#include "framework/user/UserSession.h"
#include "game/events/buildings/BuildingEventHolder.h"
#include "game/guidance/CameraGuideHelper.h"
#include "game/progression/levels/UpgradesLevelService.h"
#include "game/progression/levels/UpgradesRemoteLoader.h"
#include "game/progression/upgrades/UpgradeCollection.h"
#include "game/screens/upgrades/UICard.h"
#include "game/screens/upgrades/UIUpgrades.h"
#include "game/screens/upgrades/UIUpgradesCards.h"
#include "sim/autoplay/Autoplayer.h"
#include "sim/autoplay/Walker.h"

#include <gmock/gmock.h>

namespace testing_support {
namespace {

using namespace game;

/// The real game, from its start.
class Levels : public StageTest {
protected:
    Levels() { StartGame(); }

    static Ref<UpgradesLevelService> Service() { return UpgradesLevelService::Get(); }
    static Ref<UpgradesRemoteLoader> Loader() { return Service()->Find<UpgradesRemoteLoader>(); }
    static Ref<UIUpgrades> List() { return UIManager::GetModule<UIUpgrades>(); }
    static bool AreCardsShown() { return UIManager::GetModule<UIUpgradesCards>()->IsShown(); }
    static Ref<Upgrade> Named(std::string_view name) { return List()->GetUpgrade(name); }

    static void SetPools(std::string_view json) { Loader()->LoadCardsSequence(ParseJson(json)); }

    /// Of every upgrade, added up.
    static int AllGrades() {
        int grades = 0;
        for (const Ref<Upgrade>& upgrade :
             DiNodeExternal::Get<UpgradeCollection>()->GetUpgradesCollection()) {
            grades += upgrade->GetLevel();
        }
        return grades;
    }

    void LevelUpToCards() {
        Service()->LevelUp();
        RunFor(1.8);
        ASSERT_TRUE(AreCardsShown());
    }

    /// Starts again at level 2 on a store that owes so many level-ups of cards, and holds this
    /// offer, as written by another writer or left by a fault; and the upgrade `maxed` at its top.
    void StartOwing(std::string_view owed, std::string_view offer, std::string_view maxed = {}) {
        // As after a trip to the background: the stage is stored, so the next start continues it.
        User::GetData()->SaveData();
        if (!maxed.empty()) {
            Preferences::SetInt(fmt::format("{} grade", maxed), Named(maxed)->GetLevelsCount());
        }
        Preferences::SetInt("upgrades_total_level", 2);
        Preferences::SetString("upgrades_owed_level_ups", owed);
        Preferences::SetString("upgrades_offer", offer);
        Preferences::Flush();
        CrashAndRestart();
        AwaitStage();
    }

    static void SetStored(std::string_view key, int value) { Preferences::SetInt(key, value); }
    static void SetStored(std::string_view key, float value) { Preferences::SetFloat(key, value); }
    static void SetStored(std::string_view key, const std::string& value) {
        Preferences::SetString(key, value);
    }

    /// Takes the first card of the screen that shows, or closes it when it has none.
    void TakeFirstCard() {
        Run("wait 1");
        if (NodeAt("$Card_1/Face")->IsActive()) {
            Run("tap $Card_1/Face\nwait 0.8");
        }
        if (AreCardsShown()) {
            Run("tap $UIUpgradesCards/Panel/Close");
        }
        ASSERT_TRUE(RunUntil([] { return !AreCardsShown(); }, 3));
    }

    void ExpectControl() {
        EXPECT_TRUE(RunUntil(sim::Walker::HasControl, 3));
        EXPECT_FALSE(Service()->IsLevelUpPending());
        EXPECT_TRUE(Carried()->pickupItems);
    }
};

TEST_F(Levels, TheAutoplayerEarnsALevelPicksACardAndBuysAnUpgrade) {
    const int capacity = Carried()->maxResourcesCapacity();
    sim::Autoplayer(Sim()).PlayUntil([] { return Named("Capacity")->GetLevel() == 1; });
    EXPECT_EQ(Service()->level(), 1);
    const int withCard = Carried()->maxResourcesCapacity();
    EXPECT_GT(withCard, capacity);

    SetCoins(5000);
    Run("autoplay seconds 10");
    EXPECT_GE(Named("Capacity")->GetLevel(), 2);
    EXPECT_GT(Carried()->maxResourcesCapacity(), withCard);
}

TEST_F(Levels, EachGainGivesOneLevelAndAllOfItSurvivesARestart) {
    SetPools(R"({"1": ["Speed", "Capacity", "Experience"]})");
    Loader()->LoadUpgradeLevelsXP(ParseJson(R"({"1": [100]})"));
    Service()->AddExp(250, std::nullopt);
    Run("wait 2.5\ntap $Card_1/Face\nwait 0.4");

    // It is still shrinking away.
    At<Button>("$Card_1/Face")->Click();
    Run("wait 0.6\ntap $UIUpgradesCards/Panel/Close");
    ExpectControl();

    Service()->Save();
    EXPECT_EQ(Preferences::GetString("upgrades_bag"), "Capacity,Experience,");

    // The stage's own second bar is 90: the 150 left fill it, and its level-up is owed at the
    // start.
    RestartGame();
    EXPECT_EQ(Service()->level(), 2);
    EXPECT_EQ(Service()->exp(), 60);
    EXPECT_EQ(Named("Speed")->GetLevel(), 1);
    Service()->Save();
    EXPECT_THAT(Preferences::GetString("upgrades_bag"), testing::HasSubstr("Capacity,Experience,"));
}

// The level is stored as it rises; what the card and the building change must not lag behind it.
TEST_F(Levels, AKillJustAfterACardPickOrABuildingLosesNeither) {
    SetPools(R"({"1": ["Speed", "Capacity"]})");
    LevelUpToCards();
    Run("tap $Card_1/Face");
    ASSERT_EQ(Named("Speed")->GetLevel(), 1);

    CrashAndRestart();
    AwaitStage();
    EXPECT_EQ(Service()->level(), 1);
    EXPECT_EQ(Named("Speed")->GetLevel(), 1);

    SetCoins(100);
    Run("walk $Lumberjacks/Intake");
    ASSERT_TRUE(RunUntil([] { return At<Building>("$Lumberjacks")->IsBuilt(); }, 5));
    const int coins = Coins();

    CrashAndRestart();
    AwaitStage();
    EXPECT_TRUE(At<Building>("$Lumberjacks")->IsBuilt());
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(Preferences::GetInt("Local Buildings Complete Level"), 1);
}

/// The real game, ended in each way while a level-up waits for its pick.
class UnpickedCards : public Levels, public testing::WithParamInterface<Ending> {};

// The offer is stored with the level, so the next start shows it again, until a card is picked.
TEST_P(UnpickedCards, AreOfferedAgainAtTheNextStartUntilOneIsPicked) {
    SetPools(R"({"1": ["Speed", "Capacity"]})");
    // As after a trip to the background: the stage is stored, so the next start continues it.
    User::GetData()->SaveData();
    LevelUpToCards();
    EndAndRestart(GetParam());

    EXPECT_EQ(Service()->level(), 1);
    ASSERT_TRUE(RunUntil(AreCardsShown, 3));
    EXPECT_EQ(Preferences::GetString("upgrades_bag"), "Speed,Capacity,") << "Dealt only once";
    Run("wait 1\ntap $Card_2/Face");
    EXPECT_EQ(Named("Capacity")->GetLevel(), 1);

    EndAndRestart(GetParam());
    RunFor(3);
    EXPECT_FALSE(AreCardsShown());
    EXPECT_EQ(Named("Capacity")->GetLevel(), 1);
    EXPECT_EQ(Named("Speed")->GetLevel(), 0);
}

// Two level-ups at once, ended before the first has shown its cards: each is dealt in its turn.
TEST_P(UnpickedCards, OfLevelUpsStillOnTheirWayAreDealtInTurn) {
    User::GetData()->SaveData();
    const int grades = AllGrades();
    Service()->LevelUp();
    Service()->LevelUp();
    RunFor(0.3);
    ASSERT_FALSE(AreCardsShown());
    EndAndRestart(GetParam());

    EXPECT_EQ(Service()->level(), 2);
    for (int pick = 1; pick <= 2; ++pick) {
        ASSERT_TRUE(RunUntil(AreCardsShown, 4)) << "pick " << pick;
        Run("wait 1\ntap $Card_1/Face\nwait 0.8");
        EXPECT_EQ(AllGrades(), grades + pick);
        if (AreCardsShown()) {
            Run("tap $UIUpgradesCards/Panel/Close");
        }
        ASSERT_TRUE(RunUntil([] { return !AreCardsShown(); }, 3));
    }
    ExpectControl();
    RunFor(3);
    EXPECT_FALSE(AreCardsShown());
}

std::string NameOf(const testing::TestParamInfo<Ending>& ending) {
    constexpr std::array names = {"Quit", "Kill", "KillInBackground"};
    return names.at(static_cast<std::size_t>(ending.param));
}

INSTANTIATE_TEST_SUITE_P(Endings, UnpickedCards,
                         testing::Values(Ending::Quit, Ending::Kill, Ending::KillInBackground),
                         NameOf);

// Ended again and again with the same cards up, it still owes one level-up: dealt once, and
// settled by one pick.
TEST_F(Levels, UnpickedCardsOutlastEndingsOfEveryKindInARow) {
    SetPools(R"({"1": ["Speed", "Capacity"]})");
    User::GetData()->SaveData();
    LevelUpToCards();
    for (const Ending ending :
         {Ending::Quit, Ending::Kill, Ending::KillInBackground, Ending::Quit}) {
        EndAndRestart(ending);
        ASSERT_TRUE(RunUntil(AreCardsShown, 3)) << static_cast<int>(ending);
        EXPECT_EQ(Preferences::GetString("upgrades_bag"), "Speed,Capacity,");
    }
    const int grades = AllGrades();
    Run("wait 1\ntap $Card_2/Face");
    EXPECT_EQ(AllGrades(), grades + 1);
    EXPECT_EQ(Named("Capacity")->GetLevel(), 1);

    EndAndRestart(Ending::Kill);
    RunFor(3);
    EXPECT_FALSE(AreCardsShown());
    EXPECT_EQ(Service()->level(), 1);
    EXPECT_EQ(AllGrades(), grades + 1);
}

// What is owed reads as far as it holds good, and never more level-ups than were reached.
TEST_F(Levels, OwedCardsStoredDamagedAreReadAsFarAsTheyHoldGood) {
    struct Case {
        std::string_view owed;
        std::string_view offer;
        std::string_view maxed; ///< An upgrade stored at its top level.
        int screens;            ///< Of cards, at the next start.
        std::string_view firstPick;
    };
    const Case cases[] = {
        {"-3", "Capacity,", "", 0, ""},
        {"many", "Capacity,", "", 0, ""},
        {"1", "Gone,,Capacity,", "", 1, "Capacity"},
        {"1", "Gone,", "", 1, ""},
        {"99999999999", "Capacity,", "", 2, "Capacity"},
        {"1", "Capacity,Speed,", "Capacity", 1, "Speed"},
    };
    for (const Case& stored : cases) {
        StartOwing(stored.owed, stored.offer, stored.maxed);
        for (int screen = 0; screen < stored.screens; ++screen) {
            ASSERT_TRUE(RunUntil(AreCardsShown, 4)) << stored.owed << " " << stored.offer;
            const int grades = AllGrades();
            const int picked = stored.firstPick.empty() ? 0 : Named(stored.firstPick)->GetLevel();
            Run("wait 1\ntap $Card_1/Face\nwait 0.8");
            EXPECT_EQ(AllGrades(), grades + 1) << stored.owed << " " << stored.offer;
            if (screen == 0 && !stored.firstPick.empty()) {
                EXPECT_EQ(Named(stored.firstPick)->GetLevel(), picked + 1)
                    << stored.owed << " " << stored.offer;
            }
            if (AreCardsShown()) {
                Run("tap $UIUpgradesCards/Panel/Close");
            }
            ASSERT_TRUE(RunUntil([] { return !AreCardsShown(); }, 3));
        }
        RunFor(3);
        EXPECT_FALSE(AreCardsShown()) << stored.owed << " " << stored.offer;
        EXPECT_EQ(Service()->level(), 2);
    }
}

// However many a store claims, no more level-ups are owed than levels were reached, and a claim
// past them is told.
TEST_F(Levels, NoMoreLevelUpsAreOwedThanLevelsWereReached) {
    constexpr auto told = "\"upgrades_owed_level_ups\" holds";
    const std::pair<int, int> cases[] = {{1, 1}, {4, 4}, {5, 5}, {6, 5}, {2147483647, 5}};
    for (const auto& [owed, screens] : cases) {
        const int warnings = TimesLogged(told);
        User::GetData()->SaveData();
        Preferences::SetInt("upgrades_total_level", 5);
        Preferences::SetInt("upgrades_owed_level_ups", owed);
        Preferences::SetString("upgrades_offer", "");
        Preferences::Flush();
        CrashAndRestart();
        AwaitStage();

        int shown = 0;
        while (RunUntil(AreCardsShown, 4)) {
            ++shown;
            TakeFirstCard();
        }
        EXPECT_EQ(shown, screens) << owed;
        EXPECT_EQ(Service()->level(), 5) << owed;
        EXPECT_EQ(TimesLogged(told), warnings + (owed > screens ? 1 : 0)) << owed;
    }
}

// The cards of a level-up stay up for as long as the player leaves them, and the crews go on
// putting out fires: each bar that their XP fills meanwhile is one more level-up owed, and all of
// them come back after a kill.
TEST_F(Levels, EveryBarACrewFillsWhileTheCardsWaitIsOwedAcrossAKill) {
    constexpr int crewLevels = 4;
    User::GetData()->SaveData();
    LevelUpToCards();
    while (Service()->level() < 1 + crewLevels) {
        Service()->AddExp(InteractionType::FireFix, Vector3{}, 0);
        RunFor(1.2);
    }
    ASSERT_TRUE(AreCardsShown());

    EndAndRestart(Ending::Kill);
    int shown = 0;
    while (RunUntil(AreCardsShown, 4)) {
        ++shown;
        TakeFirstCard();
    }
    EXPECT_EQ(shown, 1 + crewLevels);
    EXPECT_EQ(Service()->level(), 1 + crewLevels);
    EXPECT_FALSE(Logged("\"upgrades_owed_level_ups\" holds"));
}

// XP that play cannot have (not a number, below 0, past the bars of every level) is damaged:
// it reads as none, and the levels go on rising from there.
TEST_F(Levels, ExperiencePlayCannotHaveReadsAsNoneWithAWarning) {
    constexpr auto damaged = "which play cannot make; reading it as 0";
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        Preference stored; ///< Not a number is stored as NULL.
        float exp;
    };
    // The stage's bars add up to 2,580; at level 3 the bar is 130, which 129 falls just short of.
    const Case cases[] = {
        {nan, 0},    {inf, 0},  {-inf, 0},   {"-1e300", 0}, {-0.5f, 0},
        {"1e39", 0}, {1e6f, 0}, {10.0f, 10}, {129.0f, 129}, {"12", 12},
    };
    for (const Case& stored : cases) {
        const std::string shown =
            std::visit([](const auto& value) { return fmt::format("{}", value); }, stored.stored);
        User::GetData()->SaveData();
        Preferences::SetInt("upgrades_total_level", 3);
        std::visit([](const auto& value) { SetStored("upgrades_total_exp", value); },
                   stored.stored);
        Preferences::SetInt("upgrades_owed_level_ups", 0);
        Preferences::Flush();
        const int warnings = TimesLogged(damaged);
        CrashAndRestart();
        AwaitStage();

        EXPECT_EQ(Service()->exp(), stored.exp) << shown;
        EXPECT_EQ(Service()->level(), 3) << shown;
        const bool isDamaged = stored.exp == 0;
        EXPECT_EQ(TimesLogged(damaged), warnings + (isDamaged ? 1 : 0)) << shown;

        Service()->AddExp(Service()->GetCurrentMaxXP(), std::nullopt);
        EXPECT_TRUE(RunUntil([] { return Service()->level() == 4; }, 3)) << shown;
        if (RunUntil(AreCardsShown, 4)) {
            TakeFirstCard();
        }
        EXPECT_FALSE(RunUntil(AreCardsShown, 2)) << shown;
        EXPECT_EQ(Service()->level(), 4) << shown;
    }
}

// A game that ended between the XP filling the bar and the level-up owes that level-up: it comes at
// the start, with its cards, and no gain is needed for it.
TEST_F(Levels, AFullBarStoredWithNothingOwedLevelsUpAtTheStart) {
    const float bar = Service()->GetCurrentMaxXP();
    const std::tuple<float, int, float> cases[] = {
        {bar - 1, 0, bar - 1},
        {bar, 1, 0},
        {bar + 5, 1, 5},
    };
    for (const auto& [exp, level, expAfter] : cases) {
        User::GetData()->SaveData();
        Preferences::SetInt("upgrades_total_level", 0);
        Preferences::SetFloat("upgrades_total_exp", exp);
        Preferences::SetInt("upgrades_owed_level_ups", 0);
        Preferences::Flush();
        CrashAndRestart();
        AwaitStage();

        EXPECT_EQ(Service()->level(), level) << exp;
        EXPECT_EQ(Service()->exp(), expAfter) << exp;
        EXPECT_EQ(RunUntil(AreCardsShown, 4), level == 1) << exp;
        if (AreCardsShown()) {
            TakeFirstCard();
        }
        Restart();
        AwaitStage();
        EXPECT_EQ(Service()->level(), level) << exp;
        EXPECT_FALSE(RunUntil(AreCardsShown, 3)) << exp;
    }
}

// Left over with no level-up owed, an offer is not what the next level-up shows: it deals its own.
TEST_F(Levels, AnOfferStoredWithNoLevelUpOwedIsNotShown) {
    StartOwing("0", "Speed,");
    SetPools(R"({"1": [], "2": [], "3": ["Capacity"]})");
    LevelUpToCards();
    Run("tap $Card_1/Face");
    EXPECT_EQ(Named("Capacity")->GetLevel(), 1);
    EXPECT_EQ(Named("Speed")->GetLevel(), 0);
}

/// Two level-ups owed at the start, and one more reached as the stage starts, or while the first of
/// them plays its fanfare.
class PendingLevelUps : public Levels, public testing::WithParamInterface<bool> {};

// They show in level order, each with the cards of its own level's pool.
TEST_P(PendingLevelUps, ShowInLevelOrderEachWithItsOwnPool) {
    User::GetData()->SaveData();
    Preferences::SetInt("upgrades_total_level", 2);
    Preferences::SetInt("upgrades_owed_level_ups", 2);
    Preferences::SetString("upgrades_offer", "");
    Preferences::Flush();
    CrashAndRestart();
    const bool inTheFanfare = GetParam();
    ASSERT_TRUE(RunUntil(
        [inTheFanfare] {
            const Ref<UpgradesLevelService> levels = Service();
            return inTheFanfare ? *UpgradesLevelService::levelupSequenceRunning
                                : levels && levels->level() == 2;
        },
        10));
    ASSERT_FALSE(AreCardsShown());
    SetPools(R"({"1": ["Experience"], "2": ["Speed"], "3": ["Capacity"]})");
    Service()->LevelUp();

    for (const std::string_view upgrade : {"Experience", "Speed", "Capacity"}) {
        ASSERT_TRUE(RunUntil(AreCardsShown, 4)) << upgrade;
        Run("wait 1\ntap $Card_1/Face\nwait 0.8");
        EXPECT_EQ(Named(upgrade)->GetLevel(), 1) << "the cards of another level came first";
        ASSERT_TRUE(RunUntil([] { return !AreCardsShown(); }, 3));
    }
    ExpectControl();
    EXPECT_EQ(Preferences::GetInt("upgrades_owed_level_ups"), 0);
}

INSTANTIATE_TEST_SUITE_P(, PendingLevelUps, testing::Bool(), [](const auto& info) {
    return info.param ? "ReachedInTheFanfare" : "ReachedAsTheStageStarts";
});

/// How many icons fly, and whether the count of a gain shows, over the next seconds.
struct GainSeen {
    std::size_t icons = 0;
    bool count = false;
};

// With the list open, an experience gain fills the bar, but flies nothing over the list.
TEST_F(Levels, AGainFliesItsIconsAndCountOverPlayButNotOverAnOpenPopup) {
    const auto gain = [this] {
        Service()->AddExp(InteractionType::FireFix, NodeAt("$Sawmill")->Position());
        GainSeen seen;
        for (int frame = 0; frame < 120; ++frame) {
            Step();
            const auto icons = NodeAt("$UIEffects")->FindAllInChildren<UiImage>();
            seen.icons = std::max(seen.icons, icons.size());
            seen.count =
                seen.count || UIManager::GetModule<UIPopups>()->isPopupRunning<CountIconPopup>();
        }
        return seen;
    };

    const GainSeen overPlay = gain();
    EXPECT_GT(overPlay.icons, 0U);
    EXPECT_TRUE(overPlay.count);

    Run("tap $UIGame/Upgrades\nwait 1");
    const float exp = Service()->exp();
    const GainSeen overList = gain();
    EXPECT_EQ(overList.icons, 0U) << "icons flew over the list";
    EXPECT_FALSE(overList.count) << "the count showed over the list";
    EXPECT_GT(Service()->exp(), exp);
}

// After a loss the fail screen answers it, over whatever is open: a level-up reached meanwhile
// keeps its cards, stored, and does not put them up under it.
TEST_F(Levels, ALevelUpReachedAfterALossShowsNoCards) {
    User::GetSession()->Fail();
    Service()->LevelUp();
    EXPECT_FALSE(RunUntil(AreCardsShown, 3)) << "the cards came over the loss";
    EXPECT_TRUE(NodeAt("$UIFailed")->IsActive());
    EXPECT_EQ(Preferences::GetInt("upgrades_owed_level_ups"), 1);
}

TEST_F(Levels, AnAdvertBuysASecondCard) {
    SetPools(R"({"1": ["Speed", "Capacity"]})");
    LevelUpToCards();
    Run("tap $Card_1/Face\nwait 1\ntap $Card_2/Face\nwait 5");
    EXPECT_EQ(Named("Speed")->GetLevel(), 1);
    EXPECT_EQ(Named("Capacity")->GetLevel(), 1);
    ExpectControl();
}

TEST_F(Levels, HiringUpgradesBringWorkers) {
    Named("Assistant")->LevelUp();
    Named("Detective")->LevelUp();
    RunFor(3);
    EXPECT_TRUE(Scenes::FindNode("Assistant"));
    EXPECT_TRUE(Scenes::FindNode("Detective"));
}

TEST_F(Levels, OffersFillTheirGapsFromTheBag) {
    const auto speed = Named("Speed");
    const auto capacity = Named("Capacity");
    const auto learning = Named("Experience");
    const auto pump = Named("WaterPump");
    ASSERT_FALSE(pump->IsAvailable());

    CardsSequence cards;
    cards.SetSequencePool({{{speed, pump, capacity}}});
    cards.SetBag({{speed, capacity, learning}});
    EXPECT_EQ(cards.GetCardUpgrades(0, 3), (UpgradeList{speed, learning, capacity}));
    EXPECT_EQ(cards.GetBag().GetUpgrades(), "Speed,Capacity,WaterPump,Speed,Experience,Capacity,");

    cards.SetBag({{pump}});
    EXPECT_FALSE(cards.HasCards(1));
}

TEST_F(Levels, ControlComesBackWithNoCardsAndWithAnEmptyOffer) {
    SetPools(R"({"1": [], "2": ["WaterPump", "WaterPump", "WaterPump", "Speed"]})");
    for (int level = 0; level < 2; ++level) {
        Service()->LevelUp();
        RunFor(2.1);
        ExpectControl();
    }
}

TEST_F(Levels, LevelUpsWaitForTheCameraAndEachOtherAndBorrowTheScreenFromTheList) {
    SetPools(R"({"1": ["Speed"], "2": ["Capacity"]})");
    Run("tap $UIGame/Upgrades");
    CameraGuideHelper::FocusOnTarget(NodeAt("$Sawmill"), true, 1);
    Service()->LevelUp();
    Service()->LevelUp();
    RunFor(1.5);
    EXPECT_FALSE(AreCardsShown());

    for (int level = 0; level < 2; ++level) {
        ASSERT_TRUE(RunUntil(AreCardsShown, 4));
        EXPECT_FALSE(List()->IsOpen());
        EXPECT_FALSE(Carried()->pickupItems);
        Run("wait 1\ntap $Card_1/Face\nwait 0.8");
    }

    EXPECT_TRUE(List()->IsOpen());
    Run("wait 0.5\ntap $UIUpgrades/Panel/Close");
    ExpectControl();
}

TEST_F(Levels, ALevelUpOutlastsAdvertsAndAPauseAtEachOfItsSteps) {
    const auto pauseAndResume = [this] {
        Run("background\nforeground\nwait 1");
        ASSERT_EQ(Time::Scale(), 0);
        Run("tap $UIHome/Panel/Action\nwait 1");
    };
    const auto awaitAdvertsEnd = [this] {
        ASSERT_TRUE(AdvertisingAdapter::isADPlaying());
        ASSERT_TRUE(RunUntil([] { return !AdvertisingAdapter::isADPlaying(); }, 5));
    };
    SetPools(R"({"1": ["Speed", "Capacity"]})");

    // It falls due behind an advert, with the list open and the camera away.
    Run("tap $UIGame/Upgrades\nwait 1");
    CameraGuideHelper::FocusOnTarget(NodeAt("$Sawmill"), true, 1);
    At<Button>("$UIUpgrades/Panel/XP Reward")->Click();
    Service()->LevelUp();
    awaitAdvertsEnd();
    pauseAndResume();

    ASSERT_TRUE(RunUntil(AreCardsShown, 6));
    pauseAndResume();
    Run("tap $Card_1/Face");
    pauseAndResume();
    Run("tap $Card_2/Face");
    awaitAdvertsEnd();
    pauseAndResume();

    EXPECT_EQ(Named("Speed")->GetLevel(), 1);
    EXPECT_EQ(Named("Capacity")->GetLevel(), 1);
    Run("tap $UIUpgrades/Panel/Close");
    ExpectControl();
}

TEST_F(Levels, TheListSellsOwnedUpgradesAndReopensWhileItIsClosing) {
    const Ref<Upgrade> speed = Named("Speed");
    speed->LevelUp();
    SetCoins(speed->GetCurrentUpgradePrice() - 1);

    List()->Show();
    List()->Hide();
    RunFor(0.2);
    List()->Show();
    RunFor(1);
    EXPECT_FALSE(NodeAt("$CapacitySlot")->IsActive());
    const Ref<Button> buy = List()->GetUpgradeSlot("Speed")->BuyButton();
    EXPECT_FALSE(buy->CanBeUsed());

    SetCoins(Coins() + 1);
    Run("tap $SpeedSlot/Open/Buy");
    EXPECT_EQ(speed->GetLevel(), 2);
    EXPECT_EQ(Coins(), 0);

    SetCoins(5000);
    Run("tap $SpeedSlot/Open/Watch\nwait 5");
    EXPECT_EQ(speed->GetLevel(), 3);
    EXPECT_EQ(Coins(), 5000);
    EXPECT_TRUE(buy->CanBeUsed());
}

TEST_F(Levels, ARewardsRestSurvivesACrash) {
    const auto button = [] { return At<Button>("$UIUpgrades/Panel/XP Reward"); };
    List()->Show();
    button()->Click();
    RunFor(5);
    EXPECT_EQ(Service()->exp(), Service()->GetCurrentMaxXP() / 2);

    CrashAndRestart();
    AwaitStage();
    List()->Show();
    EXPECT_FALSE(button()->CanBeUsed());
    RunFor(60);
    EXPECT_TRUE(button()->CanBeUsed());
}

TEST_F(Levels, ABuildingOffersTwoPilesToAPlayerWhoIsNearUnlessItBurns) {
    const Ref<Building> house = At<Building>("$Lumberjacks");
    const Ref<Node> button = NodeAt("$Lumberjacks/Offer/Button");
    const int reward = TakeTheLumberjacksAdvertReward();
    EXPECT_EQ(CountCarried("Log"), reward);

    house->stateController()->SetBuildingState(BuildingEventEnum::Fire, true);
    Step();
    EXPECT_FALSE(button->FindInParents<Canvas>()->raycasts);
}

/// What a label shows in colour, or nothing.
std::string Coloured(std::string_view text) {
    const std::size_t tag = text.find("<color=");
    if (tag == std::string_view::npos) {
        return "";
    }
    const std::size_t start = text.find('>', tag) + 1;
    return std::string(text.substr(start, text.find("</color>", start) - start));
}

// A card gives the value that the list then shows as the upgrade's bonus, so that "Carry 8 more
// items" is followed by "Now +8".
TEST_F(Levels, ACardAndTheListGiveAnUpgradeTheSameValue) {
    const Ref<UICard> card = At<UICard>("$UIUpgradesCards/Panel/Row/Card_1");
    const Ref<TextLabel> description =
        At<TextLabel>("$UIUpgradesCards/Panel/Row/Card_1/Face/Plate/Description");
    std::vector<std::string> compared;
    for (const Ref<Upgrade>& upgrade : Scenes::Find<UpgradeCollection>()->GetUpgradesCollection()) {
        SCOPED_TRACE(upgrade->Name());
        card->FillInfo(upgrade, 0);
        const std::string offered = Coloured(description->Text());
        if (offered.empty()) {
            continue;
        }
        compared.emplace_back(upgrade->Name());
        upgrade->LevelUp();
        List()->UpdateUpgradesAvailability();
        const std::string now = Coloured(
            At<TextLabel>(fmt::format("${}Slot/Open/Values/Now", upgrade->Name()))->Text());
        EXPECT_EQ("+" + offered, now);
    }
    EXPECT_THAT(compared, testing::IsSupersetOf({"Capacity", "TruckCapacity"}));
}

TEST_F(Levels, SheetsGiveGradesInOrderAndMayLackRows) {
    Loader()->LoadUpgradesValues(ParseJson(R"({
        "speed_value_1": {"1": 0.5, "0": 0}, "Speed_money": {"1": "70"}, "Speed_value_2": {"0": 1, "1": 2}})"));
    EXPECT_EQ(Named("Speed")->GetLevelsCount(), 1);
    EXPECT_EQ(Named("Speed")->GetCurrentUpgradePrice(), 70);
    EXPECT_EQ(Named("Speed")->GetUpgradeValue(1, 1), 2);
    EXPECT_THROW(Loader()->LoadUpgradesValues(ParseJson(R"({"Speed": {}})")), DataError);

    Loader()->LoadUpgradeLevelsXP(ParseJson("{}"));
    Loader()->LoadUpgradesInteractionXP(
        ParseJson(R"({"Level 1": [4], "Level 2": {"a": 8}, "Fire Fix": [3]})"));
    Service()->AddExp(InteractionType::Build, std::nullopt, 4);
    Service()->AddExp(InteractionType::FireFix, std::nullopt);
    Service()->AddExp(InteractionType::Fishing, std::nullopt);
    EXPECT_EQ(Service()->exp(), 5);
    EXPECT_GT(Service()->GetCurrentMaxXP(), 0);
}

} // namespace
} // namespace testing_support
