#include "engine/base/Json.h"
#include "engine/platform/Preferences.h"
#include "fixtures/StageTest.h"
#include "framework/adverts/AdvertisingAdapter.h"
#include "framework/screens/UIManager.h"
#include "framework/user/User.h"
#include "framework/user/UserData.h"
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

    void LevelUpToCards() {
        Service()->LevelUp();
        RunFor(1.8);
        ASSERT_TRUE(AreCardsShown());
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

    RestartGame();
    EXPECT_EQ(Service()->level(), 1);
    EXPECT_EQ(Service()->exp(), 150);
    EXPECT_EQ(Named("Speed")->GetLevel(), 1);
    Service()->Save();
    EXPECT_EQ(Preferences::GetString("upgrades_bag"), "Capacity,Experience,");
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

// The offer is in the bag, so a kill before the pick brings its cards back at a later level.
TEST_F(Levels, AKillWhileCardsAreOfferedKeepsThemInTheBag) {
    SetPools(R"({"1": ["Speed", "Capacity"]})");
    // As after a trip to the background: the stage is stored, so the next start continues it.
    User::GetData()->SaveData();
    LevelUpToCards();
    CrashAndRestart();

    AwaitStage();
    EXPECT_EQ(Service()->level(), 1);
    EXPECT_EQ(Preferences::GetString("upgrades_bag"), "Speed,Capacity,");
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
    house->Upgrade();
    RunFor(8);
    PlayerBehaviour::Get()->host->movementModule->SetPosition(house->Position() +
                                                              Vector3(-1, 0, 5));
    RunFor(1);

    Run("tap $Lumberjacks/Offer/Button\nwait 5");
    EXPECT_EQ(CountCarried("Log"), 2 * At<ResourcesCargo>("$Lumberjacks/Logs")->capacity());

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
