#include "fixtures/StageTest.h"
#include "framework/screens/RunScreens.h"
#include "framework/screens/UIManager.h"
#include "framework/screens/UIRateUs.h"
#include "framework/user/UserSession.h"
#include "game/progression/levels/UpgradesLevelService.h"
#include "game/screens/BuildingTutorialPopup.h"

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

using BuildingCards = Screens;

TEST_F(BuildingCards, ACardThatIsOpenTakesTheNextBuildingsContents) {
    StartGame();
    ShowSawmillCard();
    Run("call $Exchanger Building.Upgrade");
    RunFor(2);
    const Ref<BuildingTutorialPopup> card = UIManager::GetModule<BuildingTutorialPopup>();
    EXPECT_TRUE(card->IsShown());
    EXPECT_EQ(At<TextLabel>("$BuildingTutorialPopup/Panel/Ribbon/Text")->Text(), "EXCHANGER");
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
