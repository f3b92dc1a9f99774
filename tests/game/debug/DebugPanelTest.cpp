#include "engine/ui/FadeGroup.h"
#include "fixtures/StageTest.h"
#include "framework/config/Settings.h"
#include "framework/localization/LocalizationModule.h"
#include "framework/registry/DiNodeExternal.h"
#include "framework/stages/ILevelLoader.h"
#include "game/buildings/Building.h"
#include "game/debug/DebugCameraMover.h"
#include "game/debug/UIConsole.h"
#include "game/debug/UIFpsCounter.h"
#include "game/events/buildings/BuildingEventHolder.h"

namespace testing_support {
namespace {

using namespace game;

class DebugPanel : public StageTest {
protected:
    DebugPanel() {
        settings.options.debug = true;
        StartGame();
        Settings::GetSettings()->disableLvlup = true;
        Run("tap $SwitchPanel\nwait 0.3");
    }

    void Press(std::string_view button) {
        Run(fmt::format("tap $DebugButtons/{}\nwait 0.1", button));
    }
};

TEST_F(DebugPanel, ItsCheatsAndSwitchesWork) {
    const int coins = Coins();
    Press("AddMoneys");
    EXPECT_EQ(Coins() - coins, 1000 * ResourceData::Named("Money")->GetValue());

    Press("SetMaxPlayerCapacity");
    Press("AddResource");
    EXPECT_EQ(CountCarried("Log"), 35);
    Press("ClearStack");
    EXPECT_EQ(CountCarried("Log"), 0);

    for (const char* button : {"AddGems", "AddTickets", "UnlockUpgrade", "SwitchMoneyStacks",
                               "AddVillager", "SpawnRaccoon", "ChangePlayerSkin", "SwitchOutline",
                               "SwitchGrayscale", "SwitchCamera", "DisableAD", "ShowConsole"}) {
        Press(button);
    }

    const Ref<Building> first = At<Building>("$Lumberjacks");
    Run("key F1\nwait 0.1");
    ASSERT_TRUE(first->IsBuilt());
    Press("FireClosestBuilding");
    EXPECT_TRUE(first->stateController()->IsIn(BuildingEventEnum::Fire));
    Press("VirusClosestBuilding");
    EXPECT_TRUE(first->stateController()->IsIn(BuildingEventEnum::Virus));

    Press("OpenSequence");
    Press("UnlockAll");
    EXPECT_TRUE(At<Building>("$Sawmill")->IsBuilt());

    Run("tap $HideUI");
    EXPECT_EQ(At<FadeGroup>("$UIGame")->alpha, 0);
    Run("key Q\nwait 0.1");
    EXPECT_EQ(At<FadeGroup>("$UIGame")->alpha, 1);
}

TEST_F(DebugPanel, ReloadsKeepTheStageAndSkippingLeavesIt) {
    Press("UnlockClosestBuilding");
    for (const char* button : {"SwitchLanugage", "SwitchStickmans"}) {
        const Ref<World> before = World::actualWorld;
        Press(button);
        ASSERT_TRUE(RunUntil([&] { return !before; }, 5));
        AwaitStage();
        EXPECT_TRUE(At<Building>("$Lumberjacks")->IsBuilt()) << button;
        Run("tap $SwitchPanel\nwait 0.3");
    }
    EXPECT_EQ(LocalizationUtilities::GetValue("settings_sound"), "Звук");

    Press("SwitchLevel");
    RunFor(3);
    EXPECT_EQ(DiNodeExternal::Get<ILevelInfo>()->currentStageID(), 2);
}

TEST_F(DebugPanel, ItsInstrumentsKeepWithinBounds) {
    At<UIConsole>("$UIDebug")->Log({.text = std::string(6000, 'x')});
    EXPECT_EQ(UIConsole::myLog->size(), 4000U);

    Time::SetScale(0);
    RunFor(0.2);
    Time::SetScale(1);
    RunFor(0.6);
    EXPECT_NEAR(At<UIFpsCounter>("$UIDebug")->fps(), 60, 1);

    const Vector3 start{3, 5, 4};
    const Vector3 end{-3, 5, -4};
    EXPECT_LT(glm::distance(DebugCameraMover::GetOffsetMovement(start, end, 0.5f), end), 0.01f);
    EXPECT_LT(glm::distance(DebugCameraMover::GetOffsetMovement(start, end, 1), start), 0.01f);
}

} // namespace
} // namespace testing_support
