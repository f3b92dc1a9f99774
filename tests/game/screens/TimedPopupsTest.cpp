#include "desktop/phone/PlaceholderAdvert.h"
#include "engine/base/Json.h"
#include "engine/platform/Preferences.h"
#include "fixtures/Journal.h"
#include "fixtures/StageTest.h"
#include "framework/screens/RunScreens.h"
#include "framework/screens/UIManager.h"
#include "framework/screens/UIRateUs.h"
#include "framework/user/UserSession.h"
#include "game/guidance/CameraGuideHelper.h"
#include "game/offers/popups/BonusResourcePopup.h"
#include "game/progression/levels/UpgradesLevelService.h"
#include "game/progression/levels/UpgradesRemoteLoader.h"
#include "game/screens/BuildingTutorialPopup.h"
#include "game/screens/upgrades/UIUpgradesCards.h"
#include "game/stage/OpenBuildingsSequenceController.h"
#include "game/tutorials/screens/FocusFadeTutor.h"
#include "sdk/core/ZorvanKit.h"
#include "sdk/promo/CrossPromo.h"
#include "sdk/rewards/ZorvanKitRiiPopup.h"
#include "sim/Hand.h"
#include "sim/autoplay/Autoplayer.h"

#include <algorithm>

namespace testing_support {
namespace {

using namespace game;

/// A popup that opens by itself, and another that holds the screen when its time comes.
struct Turn {
    const char* name;
    float rateUsDelay;
    void (*cover)();
    const char* uncover;
    const char* trigger; ///< Sets the popup that opens by itself on its way.
    const char* waiting;
};

/// A stage with its popups at hand.
class Screens : public StageTest {
public:
    static void ShowSawmillCard() {
        const Ref<BuildingTutorialPopup> card = UIManager::GetModule<BuildingTutorialPopup>();
        card->FillInfo(At<Building>("$Sawmill")->infoData);
        card->Show();
    }

    static void ShowRating() { UIManager::GetModule<UIRateUs>()->Show(); }

    /// A dialog that none of the screens that come due is.
    static void ShowOffer() { UIManager::GetModule<BonusResourcePopup>()->Show(); }
    static bool IsOfferShown() { return UIManager::GetModule<BonusResourcePopup>()->IsShown(); }

    static void LevelUp() {
        const Ref<UpgradesLevelService> levels = UpgradesLevelService::Get();
        levels->AddExp(levels->GetCurrentMaxXP(), std::nullopt);
    }

    static std::string CardTitle() {
        return At<TextLabel>("$BuildingTutorialPopup/Panel/Ribbon/Text")->Text();
    }

    static bool IsCardShown() { return UIManager::GetModule<BuildingTutorialPopup>()->IsShown(); }
    static bool IsSettingsShown() { return NodeAt("$UISettings")->IsActive(); }

    /// With more game settings, and more sections, each led by a comma.
    void WriteRemoteConfig(float rateUsDelay, std::string_view settings = "",
                           std::string_view sections = "") {
        this->settings.options.remoteConfig = WriteFile(
            "remote.json", fmt::format(R"({{"game_settings":{{"showRateUsDelay":{}{}}}{}}})",
                                       rateUsDelay, settings, sections));
    }
};

class TimedPopups : public Screens, public testing::WithParamInterface<Turn> {};

constexpr auto closeCard = "tap $BuildingTutorialPopup/Panel/Close";
constexpr auto pickCard = "tap $Card_1/Face";
constexpr auto openSettings = "tap $UIGame/Settings";
constexpr auto closeSettings = "tap $UISettings/Panel/Close";

const Turn turns[] = {
    {"RatingAfterTheCard", 3, Screens::ShowSawmillCard, closeCard, "", "$UIRateUs"},
    {"RatingAfterTheLevelUp", 3, Screens::LevelUp, pickCard, "", "$UIRateUs"},
    {"TaxesAfterTheCard", 500, Screens::ShowSawmillCard, closeCard,
     "call $World World.EnableTaxes false", "$UITaxesPopup"},
    {"CardAfterTheRating", 500, Screens::ShowRating, "tap $UIRateUs/Panel/Close",
     "call $Sawmill Building.Upgrade", "$BuildingTutorialPopup"},
};

void PrintTo(const Turn& turn, std::ostream* out) {
    *out << turn.name;
}

TEST_P(TimedPopups, APopupThatOpensByItselfWaitsUntilTheOneOpenIsClosed) {
    const Turn& turn = GetParam();
    WriteRemoteConfig(turn.rateUsDelay);
    StartGame();
    turn.cover();
    Run(turn.trigger);
    RunFor(10);
    EXPECT_FALSE(NodeAt(turn.waiting)->IsActive()) << "it opened over the other";

    Run(turn.uncover);
    EXPECT_TRUE(RunUntil([&] { return NodeAt(turn.waiting)->IsActive(); }, 2));
}

INSTANTIATE_TEST_SUITE_P(, TimedPopups, testing::ValuesIn(turns),
                         [](const auto& info) { return std::string(info.param.name); });

/// A kind of thing that holds the screen, held up while the others come due.
struct Cover {
    const char* name;
    const char* remoteConfig; ///< More sections of the remote configuration.
    const char* device;
    const char* open;
    void (*openInCode)();
    bool (*isOpen)();
    const char* close;
    void (*closeInCode)();
    /// The screens that wait for it, by name; the others come in their time, over it or beside it.
    std::vector<std::string_view> holdsBack;
};

/// What comes due behind it.
struct Due {
    const char* name;
    float rateUsDelay;
    void (*triggerInCode)();
    const char* trigger;
    const char* screen;
    const char* end; ///< What the player touches to end it.
    /// With the screen free, it shows within this many seconds of its trigger.
    float comesDueIn;
};

void Nothing() {}

void Darken() {
    UIManager::GetModule<FocusFadeTutor>()->Show(0);
}

void Lighten() {
    UIManager::GetModule<FocusFadeTutor>()->Hide();
}

bool IsDark() {
    return UIManager::GetModule<FocusFadeTutor>()->IsShown();
}

/// A flag by which the guide camera or the unlock step holds the screen.
template <Resettable<bool>& flag>
void Raise() {
    flag = true;
}

template <Resettable<bool>& flag>
void Lower() {
    flag = false;
}

template <Resettable<bool>& flag>
bool IsRaised() {
    return *flag;
}

void ShowFailScreen() {
    UIManager::GetModule<UIFailed>()->Show();
}

void HideFailScreen() {
    UIManager::GetModule<UIFailed>()->Hide();
}

bool IsFailScreenShown() {
    return UIManager::GetModule<UIFailed>()->IsShown();
}

bool AreCardsShown() {
    return UIManager::GetModule<UIUpgradesCards>()->IsShown();
}

constexpr std::string_view cards = "Cards";
constexpr std::string_view rating = "Rating";
constexpr std::string_view taxes = "Taxes";
constexpr std::string_view buildingCard = "BuildingCard";

const Cover covers[] = {
    {"Settings",
     "",
     "{}",
     openSettings,
     Nothing,
     Screens::IsSettingsShown,
     closeSettings,
     Nothing,
     {cards, rating, taxes, buildingCard}},
    {"Dialog",
     "",
     "{}",
     "",
     Screens::ShowOffer,
     Screens::IsOfferShown,
     "tap $BonusResourcePopup/Panel/Close",
     Nothing,
     {cards, rating, taxes, buildingCard}},
    {"RewardOffer",
     "",
     R"({"rewardFlow":{"unaskedAfter":5,"state":"Full","seconds":60}})",
     "",
     Nothing,
     sdk::ZorvanKitRiiPopup::IsFullViewShown,
     "tap $Full/Panel/Title/Close",
     Nothing,
     {cards, rating, taxes, buildingCard}},
    {"LevelUpCards",
     "",
     "{}",
     "",
     Screens::LevelUp,
     AreCardsShown,
     pickCard,
     Nothing,
     {cards, rating, taxes, buildingCard}},
    // Its cards are drawn above it, and touched there.
    {"Darkening", "", "{}", "", Darken, IsDark, "", Lighten, {rating, taxes, buildingCard}},
    {"GuideCamera",
     "",
     "{}",
     "",
     Raise<CameraGuideHelper::isRunning>,
     IsRaised<CameraGuideHelper::isRunning>,
     "",
     Lower<CameraGuideHelper::isRunning>,
     {cards, buildingCard}},
    {"UnlockStep",
     "",
     "{}",
     "",
     Raise<OpenBuildingsSequenceController::anySequenceIsRunning>,
     IsRaised<OpenBuildingsSequenceController::anySequenceIsRunning>,
     "",
     Lower<OpenBuildingsSequenceController::anySequenceIsRunning>,
     {cards, buildingCard}},
    {"FailScreen",
     "",
     "{}",
     "",
     ShowFailScreen,
     IsFailScreenShown,
     "",
     HideFailScreen,
     {cards, rating, taxes, buildingCard}},
    // It shows itself once the player has been asked for a rating, and has let the screen be. It
    // is no screen: nothing waits for it.
    {"PromotionBox",
     R"(,"runtime":{"inplay_type":1},"ads_settings":{"inplay_id":"a"})",
     R"({"inPlay":{"available":true}})",
     "",
     Nothing,
     sdk::CrossPromo::IsAnyShowing,
     "",
     Nothing,
     {}},
};

const Due dues[] = {
    {"Cards", 500, Screens::LevelUp, "", "$UIUpgradesCards", "$Card_1/Face", 2},
    {"Rating", 8, Nothing, "", "$UIRateUs", "$UIRateUs/Panel/Close", 8},
    {"Taxes", 500, Nothing, "call $World World.EnableTaxes false", "$UITaxesPopup",
     "$UITaxesPopup/Panel/Close", 3},
    {"BuildingCard", 500, Nothing, "call $Sawmill Building.Upgrade", "$BuildingTutorialPopup",
     "$BuildingTutorialPopup/Panel/Close", 8},
};

void PrintTo(const Cover& cover, std::ostream* out) {
    *out << cover.name;
}

void PrintTo(const Due& due, std::ostream* out) {
    *out << due.name;
}

class EveryKind : public Screens, public testing::WithParamInterface<std::tuple<Cover, Due>> {
protected:
    const Cover& cover() { return std::get<0>(GetParam()); }
    const Due& due() { return std::get<1>(GetParam()); }
    bool IsHeldBack() {
        return std::ranges::find(cover().holdsBack, due().name) != cover().holdsBack.end();
    }
    bool IsDueShown() { return NodeAt(due().screen)->IsActive(); }

    /// Whatever else is up, the player can end it with a touch.
    void ExpectItCanBeEnded() {
        RunFor(1);
        // An advert that followed the reward offer is ended first, by its own close.
        if (Scenes::Find<desktop::PlaceholderAdvert>()) {
            Run("tap PlaceholderAdvert/Close\nwait 0.5");
        }
        EXPECT_EQ(sim::Hand::ObstacleToTap(NodeAt(due().end)), "")
            << "a screen is left up with nothing under the finger that ends it";
    }
};

TEST_P(EveryKind, HoldsBackWhatWaitsForItAndLetsTheRestShowInTheirTime) {
    settings.options.device = WriteFile("device.json", cover().device);
    // The reward offer leaves the game running, so that the level-up and the building card, which
    // wait on game time, come due behind it.
    WriteRemoteConfig(due().rateUsDelay,
                      R"(,"zorvanPromoEnabled":1,"zorvanPromoIdleTimeSecond":1,)"
                      R"("rii_config_ui":{"pause_game_when_popup_full":0})",
                      cover().remoteConfig);
    if (std::string_view(cover().name) == "LevelUpCards" && due().name == cards) {
        GTEST_SKIP() << "one level-up after the other is the levels' own test";
    }
    Prepare();
    Preferences::SetInt("RateUs_FirstShown", 1);
    StartGame();

    Run(cover().open);
    cover().openInCode();
    ASSERT_TRUE(RunUntil(cover().isOpen, 10));
    due().triggerInCode();
    Run(due().trigger);
    if (!IsHeldBack()) {
        EXPECT_TRUE(RunUntil([&] { return IsDueShown(); }, due().comesDueIn + 1))
            << "it waited with no need";
        ExpectItCanBeEnded();
        return;
    }

    RunFor(12);
    ASSERT_TRUE(cover().isOpen());
    EXPECT_FALSE(IsDueShown()) << "it opened over the other";
    Run(cover().close);
    cover().closeInCode();
    ASSERT_TRUE(RunUntil([&] { return !cover().isOpen(); }, 1));
    EXPECT_TRUE(RunUntil([&] { return IsDueShown(); }, 1));
    ExpectItCanBeEnded();
}

INSTANTIATE_TEST_SUITE_P(, EveryKind,
                         testing::Combine(testing::ValuesIn(covers), testing::ValuesIn(dues)),
                         [](const auto& info) {
                             return fmt::format("{}With{}", std::get<1>(info.param).name,
                                                std::get<0>(info.param).name);
                         });

/// The promotion box on, after a second of leaving the screen alone.
class PromotionBox : public Screens {
protected:
    void StartWithTheBox() {
        settings.options.device = WriteFile("device.json", R"({"inPlay":{"available":true}})");
        WriteRemoteConfig(500, R"(,"zorvanPromoEnabled":1,"zorvanPromoIdleTimeSecond":1)",
                          R"(,"runtime":{"inplay_type":1},"ads_settings":{"inplay_id":"a"})");
        Prepare();
        Preferences::SetInt("RateUs_FirstShown", 1);
        StartGame();
    }
};

// It is a corner square that shows while the screen is left alone. A level-up's cards come 0.75 s
// into their sequence, with no touch, and hide it.
TEST_F(PromotionBox, NeitherHoldsBackTheCardsNorShowsOverThem) {
    StartWithTheBox();
    ASSERT_TRUE(RunUntil(sdk::CrossPromo::IsAnyShowing, 10));

    LevelUp();
    ASSERT_TRUE(RunUntil([] { return *UpgradesLevelService::levelupSequenceRunning; }, 3));
    EXPECT_TRUE(RunUntil(AreCardsShown, 1));
    EXPECT_TRUE(RunUntil([] { return !sdk::CrossPromo::IsAnyShowing(); }, 0.1));
    RunFor(5);
    EXPECT_FALSE(sdk::CrossPromo::IsAnyShowing()) << "it showed over the cards";

    Run(pickCard);
    ASSERT_TRUE(RunUntil([] { return !AreCardsShown(); }, 2));
    EXPECT_TRUE(RunUntil(sdk::CrossPromo::IsAnyShowing, 3)) << "it never came back";
}

// The player walks onto the backpack and stands still there while a level-up with no cards to
// offer plays its bar; the box comes meanwhile. The offer opens within 1 s of the bar's end, with
// no touch, and the box gives way to it.
TEST_F(PromotionBox, NeitherHoldsBackAStandStillOfferNorStaysOverIt) {
    settings.stage = 1;
    StartWithTheBox();
    UpgradesLevelService::Get()->Find<UpgradesRemoteLoader>()->LoadCardsSequence(ParseJson("{}"));
    const Vector3 backpack = NodeAt("$Backpack")->Position();
    sim::Autoplayer walker(Sim());
    walker.WalkTo(backpack + Vector3(0, 0, 3));
    const auto isOfferShown = [] { return NodeAt("World/Screens/BuffPopup")->IsActive(); };
    ASSERT_FALSE(isOfferShown());

    LevelUp();
    ASSERT_TRUE(RunUntil([] { return *UpgradesLevelService::levelupSequenceRunning; }, 1));
    walker.WalkTo(backpack);
    ASSERT_TRUE(RunUntil(sdk::CrossPromo::IsAnyShowing, 1.5));
    ASSERT_TRUE(*UpgradesLevelService::levelupSequenceRunning) << "too late to hold the offer back";
    ASSERT_FALSE(isOfferShown());

    ASSERT_TRUE(RunUntil([] { return !*UpgradesLevelService::levelupSequenceRunning; }, 3));
    EXPECT_TRUE(RunUntil(isOfferShown, 1)) << "it waited for the box";
    EXPECT_TRUE(RunUntil([] { return !sdk::CrossPromo::IsAnyShowing(); }, 0.1));
}

using BuildingCards = Screens;

TEST_F(BuildingCards, ACardThatIsOpenKeepsItsBuildingUntilItIsClosed) {
    StartGame();
    ShowSawmillCard();
    const std::string sawmill = CardTitle();
    Run("call $Exchanger Building.Upgrade");
    RunFor(2);
    EXPECT_TRUE(IsCardShown());
    EXPECT_EQ(CardTitle(), sawmill);

    Run(closeCard);
    ASSERT_TRUE(RunUntil([] { return IsCardShown() && CardTitle() == "EXCHANGER"; }, 2));
}

TEST_F(BuildingCards, TwoThatBecomeFreeInTheSameFrameAreShownInTurn) {
    StartGame();
    Run(openSettings);
    Run("call $Sawmill Building.Upgrade\ncall $Exchanger Building.Upgrade\nwait 3");
    Run(closeSettings);

    std::vector<std::string> seen;
    for (int card = 0; card < 2; ++card) {
        ASSERT_TRUE(RunUntil(IsCardShown, 2));
        seen.push_back(CardTitle());
        RunFor(1);
        EXPECT_EQ(CardTitle(), seen.back()) << "it was filled again while it was open";
        Run(closeCard);
        RunFor(0.5);
    }
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_TRUE(seen[0] == "EXCHANGER" || seen[1] == "EXCHANGER");
}

TEST_F(Screens, APopupThatIsOpenWhenItsTimeComesIsNotShownAgain) {
    StartGame();
    Run("call $World World.EnableTaxes false\nwait 1\ntap $UIGame/Taxes\nwait 1.6");
    // Just after its time: shown again, the panel would be popping up from nothing once more.
    EXPECT_EQ(NodeAt("$UITaxesPopup/Panel")->LocalScale(), Vector3(1));
    EXPECT_EQ(TrackedEvents("rewarded_offer").size(), 1U);
    RunFor(1);
    EXPECT_TRUE(NodeAt("$UITaxesPopup")->IsActive());
}

using FailScreen = Screens;

// It answers the loss, a second later, whatever else is open.
TEST_F(FailScreen, OpensASecondAfterALossOverAnyPopup) {
    StartGame();
    Run(openSettings);
    ShowSawmillCard();
    RunFor(1);

    User::GetSession()->Fail();
    RunFor(0.9);
    EXPECT_FALSE(NodeAt("$UIFailed")->IsActive());
    RunFor(0.2);
    EXPECT_TRUE(NodeAt("$UIFailed")->IsActive());
}

} // namespace
} // namespace testing_support
