#include "fixtures/StageTest.h"
#include "framework/screens/UIManager.h"
#include "framework/screens/UIRateUs.h"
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

class TimedPopups : public StageTest, public testing::WithParamInterface<Turn> {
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
};

constexpr auto closeCard = "tap $BuildingTutorialPopup/Panel/Close";
constexpr auto pickCard = "tap $Card_1/Face";

const Turn turns[] = {
    {"RatingAfterTheCard", 3, TimedPopups::ShowSawmillCard, closeCard, "", "$UIRateUs"},
    {"RatingAfterTheLevelUp", 3, TimedPopups::LevelUp, pickCard, "", "$UIRateUs"},
    {"TaxesAfterTheCard", 500, TimedPopups::ShowSawmillCard, closeCard,
     "call $World World.EnableTaxes false", "$UITaxesPopup"},
    {"CardAfterTheRating", 500, TimedPopups::ShowRating, "tap $UIRateUs/Panel/Close",
     "call $Sawmill Building.Upgrade", "$BuildingTutorialPopup"},
};

void PrintTo(const Turn& turn, std::ostream* out) {
    *out << turn.name;
}

TEST_P(TimedPopups, APopupThatOpensByItselfWaitsUntilTheOneOpenIsClosed) {
    const Turn& turn = GetParam();
    settings.options.remoteConfig =
        WriteFile("remote.json",
                  fmt::format(R"({{"game_settings":{{"showRateUsDelay":{}}}}})", turn.rateUsDelay));
    StartGame();
    turn.cover();
    Run(turn.trigger);
    RunFor(10);
    EXPECT_FALSE(NodeAt(turn.waiting)->IsActive()) << "it opened over the other";

    Run(turn.uncover);
    EXPECT_TRUE(RunUntil([&] { return NodeAt(turn.waiting)->IsActive(); }, 2));
}

using BuildingCards = TimedPopups;

TEST_F(BuildingCards, ACardThatIsOpenTakesTheNextBuildingsContents) {
    StartGame();
    ShowSawmillCard();
    Run("call $Exchanger Building.Upgrade");
    RunFor(2);
    const Ref<BuildingTutorialPopup> card = UIManager::GetModule<BuildingTutorialPopup>();
    EXPECT_TRUE(card->IsShown());
    EXPECT_EQ(At<TextLabel>("$BuildingTutorialPopup/Panel/Ribbon/Text")->Text(), "EXCHANGER");
}

INSTANTIATE_TEST_SUITE_P(, TimedPopups, testing::ValuesIn(turns),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace testing_support
