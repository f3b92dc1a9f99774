/*
 * Drives the debug panel through its own buttons, sliders and keys and reads most effects from the
 * game rather than from the panel. The fixture turns the debug option on before the game starts,
 * switches the level-up cards off and opens the panel; Press then taps one button and waits
 * briefly for it to act. The last test goes past the buttons to the console log, the frame counter
 * and the camera arithmetic.
 */
#include "engine/graphics/MeshOutline.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "fixtures/StageTest.h"
#include "framework/adverts/AdvertisingAdapter.h"
#include "framework/camera/CameraHandler.h"
#include "framework/config/Settings.h"
#include "framework/localization/LocalizationModule.h"
#include "framework/registry/DiNodeExternal.h"
#include "framework/stages/ILevelLoader.h"
#include "game/buildings/Building.h"
#include "game/characters/player/SkinManager.h"
#include "game/characters/villagers/Villager.h"
#include "game/debug/DebugCameraMover.h"
#include "game/debug/UIConsole.h"
#include "game/debug/UIFpsCounter.h"
#include "game/events/buildings/BuildingEventHolder.h"
#include "game/events/thieves/Raccoon.h"
#include "game/progression/upgrades/UpgradeCollection.h"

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

    static std::string Caption(std::string_view button) {
        return At<TextLabel>(fmt::format("$DebugButtons/{}/Text", button))->Text();
    }

    static Ref<MeshRenderer> PlayerMesh() {
        return PlayerBehaviour::Get()->host->anim->FindInChildren<MeshRenderer>();
    }
};

TEST_F(DebugPanel, EachPurseButtonPaysItsOwnCurrency) {
    // A reference to the live purse, so the later reads see what the buttons have paid in.
    const UserData& wallet = *User::GetData();
    const int crystals = wallet.GetMoneys(MoneyType::SecondaryCurrency);
    const int tickets = wallet.GetMoneys(MoneyType::HardCurrency);
    Press("AddGems");
    Press("AddTickets");
    EXPECT_EQ(wallet.GetMoneys(MoneyType::SecondaryCurrency) - crystals, 100);
    EXPECT_EQ(wallet.GetMoneys(MoneyType::HardCurrency) - tickets, 1);

    const Ref<Upgrade> first = DiNodeExternal::Get<UpgradeCollection>()->GetUpgradesCollection()[0];
    const int level = first->GetLevel();
    Press("UnlockUpgrade");
    EXPECT_EQ(first->GetLevel(), level + 1);

    // Takes the second option, as AddResource has a resource to give even when no choice was made.
    const std::string second = At<Dropdown>("$ResourcesChooser")->Options().at(1);
    Press("ResourcesChooser");
    Run(fmt::format("tap $ResourcesChooser/List/View/Content/{}\nwait 0.1", second));
    Press("AddResource");
    EXPECT_GT(CountCarried(second), 0) << second;
    Press("ClearStack");

    Press("SwitchMoneyStacks");
    EXPECT_FALSE(Carried()->collectMoneysToStorage);
    Press("SwitchMoneyStacks");
    EXPECT_TRUE(Carried()->collectMoneysToStorage);
}

TEST_F(DebugPanel, CapacityStepsByThirtyFiveAndReturnsToTheUpgrade) {
    // Eight presses climb from 35 to 280; the ninth wraps round to the capacity given by upgrades,
    // which is below the first step.
    for (int step = 1; step <= 8; ++step) {
        Press("SetMaxPlayerCapacity");
        EXPECT_EQ(Carried()->maxResourcesCapacity(), 35 * step);
        EXPECT_EQ(Caption("SetMaxPlayerCapacity"), fmt::format("Set Max capacity ({})", 35 * step));
    }
    Press("SetMaxPlayerCapacity");
    EXPECT_EQ(Caption("SetMaxPlayerCapacity"), "Set Max capacity (default)");
    EXPECT_LT(Carried()->maxResourcesCapacity(), 35);
}

TEST_F(DebugPanel, EachSwitchTurnsItsEffectOnAndOff) {
    // The player walks on, in the skin last chosen, only after the opening.
    ASSERT_TRUE(RunUntil([] { return PlayerBehaviour::Get()->GetNode()->IsActive(); }, 5));
    RunFor(0.1f);
    EXPECT_EQ(At<TextLabel>("$SwitchPanel/Text")->Text(), "Hide");
    EXPECT_EQ(At<FadeGroup>("$DebugButtons")->alpha, 1);

    // The outline takes over with a single material, so the count noted here shows that switching
    // it off puts the old ones back.
    const std::size_t materials = PlayerMesh()->SharedMaterials().size();
    Press("SwitchOutline");
    RunFor(0.2f);
    EXPECT_TRUE(PlayerMesh()->Find<MeshOutline>());
    EXPECT_EQ(PlayerMesh()->SharedMaterials().size(), 1U);
    Press("SwitchOutline");
    EXPECT_FALSE(PlayerMesh()->Find<MeshOutline>());
    EXPECT_EQ(PlayerMesh()->SharedMaterials().size(), materials);

    Press("SwitchGrayscale");
    EXPECT_TRUE(NodeAt("$Greys")->IsActive());
    Press("SwitchGrayscale");
    EXPECT_FALSE(NodeAt("$Greys")->IsActive());

    const Ref<TransformFollower> follower = CameraHandler::instance->mainCameraFollower;
    Press("SwitchCamera");
    // One press leads to idle_2, so that preset is looked up by name to get the offset to expect.
    const auto* second = Database::GetDatabase()->cameraPresets.Find("idle_2");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(follower->positionOffset, second->positionOffset);

    const Ref<ADSettings> ads = AdvertisingAdapter::instance()->settings;
    // Remembered and put back below, so the presses leave the ad setting as it was found.
    const bool wereOn = ads->enableAds;
    Press("DisableAD");
    EXPECT_FALSE(ads->enableAds);
    // The caption names what the next press will do, not the present state.
    EXPECT_EQ(Caption("DisableAD"), "Show AD");
    Press("DisableAD");
    EXPECT_TRUE(ads->enableAds);
    EXPECT_EQ(Caption("DisableAD"), "Hide AD");
    ads->enableAds = wereOn;

    const int skin = Preferences::GetInt("playerSkin");
    Press("ChangePlayerSkin");
    EXPECT_NE(Preferences::GetInt("playerSkin"), skin);

    Press("ShowConsole");
    EXPECT_FALSE(At<UIConsole>("$UIDebug")->hidden);
}

TEST_F(DebugPanel, VillagersAndRaccoonsComeWhenCalled) {
    const std::size_t villagers = Scenes::FindAll<Villager>().size();
    Press("AddVillager");
    EXPECT_EQ(Scenes::FindAll<Villager>().size(), villagers + 1);

    const std::size_t raccoons = Scenes::FindAll<Raccoon>().size();
    Press("SpawnRaccoon");
    EXPECT_EQ(Scenes::FindAll<Raccoon>().size(), raccoons + 1);
}

TEST_F(DebugPanel, TheSlidersSwingAndZoomTheCamera) {
    const Ref<TransformFollower> follower = CameraHandler::instance->mainCameraFollower;
    const Vector3 offset = follower->positionOffset;

    // Halfway along the slider is half a turn about the vertical axis, which flips the signs of x
    // and z.
    At<Slider>("$Orbit")->SetValue(0.5f);
    EXPECT_NEAR(follower->positionOffset.x, -offset.x, 0.01f);
    EXPECT_NEAR(follower->positionOffset.z, -offset.z, 0.01f);

    At<Slider>("$Zoom")->SetValue(1);
    EXPECT_NEAR(glm::length(follower->positionOffset), 10, 0.01f);
}

TEST_F(DebugPanel, ItsCheatsAndSwitchesWork) {
    const int coins = Coins();
    Press("AddMoneys");
    EXPECT_EQ(Coins() - coins, 1000 * ResourceData::Named("Money")->GetValue());

    // The capacity is raised first, so that the added logs fill it to exactly 35.
    Press("SetMaxPlayerCapacity");
    Press("AddResource");
    EXPECT_EQ(CountCarried("Log"), 35);
    Press("ClearStack");
    EXPECT_EQ(CountCarried("Log"), 0);

    // These have tests of their own; here they are pressed one after another in a single game, and
    // the checks below must still hold afterwards.
    for (const char* button : {"AddGems", "AddTickets", "UnlockUpgrade", "SwitchMoneyStacks",
                               "AddVillager", "SpawnRaccoon", "ChangePlayerSkin", "SwitchOutline",
                               "SwitchGrayscale", "SwitchCamera", "DisableAD", "ShowConsole"}) {
        Press(button);
    }

    const Ref<Building> first = At<Building>("$Lumberjacks");
    Run("key F1\nwait 0.1");
    // An ASSERT, because the events that follow are expected on this building.
    ASSERT_TRUE(first->IsBuilt());
    Press("FireClosestBuilding");
    EXPECT_TRUE(first->stateController()->IsIn(BuildingEventEnum::Fire));
    // Called on a building that was just set on fire, and expected to take hold all the same.
    Press("VirusClosestBuilding");
    EXPECT_TRUE(first->stateController()->IsIn(BuildingEventEnum::Virus));

    Press("OpenSequence");
    Press("UnlockAll");
    EXPECT_TRUE(At<Building>("$Sawmill")->IsBuilt());

    // HideUI fades the whole game interface, so the way back is a key and not a button.
    Run("tap $HideUI");
    EXPECT_EQ(At<FadeGroup>("$UIGame")->alpha, 0);
    Run("key Q\nwait 0.1");
    EXPECT_EQ(At<FadeGroup>("$UIGame")->alpha, 1);
}

TEST_F(DebugPanel, ReloadsKeepTheStageAndSkippingLeavesIt) {
    Press("UnlockClosestBuilding");
    for (const char* button : {"SwitchLanugage", "SwitchStickmans"}) {
        // This reference turns false when its world is destroyed. Waiting for that first keeps
        // AwaitStage from being satisfied by the stage that is about to go.
        const Ref<World> before = World::actualWorld;
        Press(button);
        ASSERT_TRUE(RunUntil([&] { return !before; }, 5));
        AwaitStage();
        EXPECT_TRUE(At<Building>("$Lumberjacks")->IsBuilt()) << button;
        // The panel comes up closed after a reload, so it is opened again for the next button.
        Run("tap $SwitchPanel\nwait 0.3");
    }
    EXPECT_EQ(LocalizationUtilities::GetValue("settings_sound"), "Звук");

    Press("SwitchLevel");
    RunFor(3);
    EXPECT_EQ(DiNodeExternal::Get<ILevelInfo>()->currentStageID(), 2);
}

TEST_F(DebugPanel, ItsInstrumentsKeepWithinBounds) {
    // Of 6000 characters the log keeps 4000.
    At<UIConsole>("$UIDebug")->Log({.text = std::string(6000, 'x')});
    EXPECT_EQ(UIConsole::myLog->size(), 4000U);

    // Stopped time gives a frame counter nothing to divide by; afterwards it must settle near 60
    // within 0.6 s.
    Time::SetScale(0);
    RunFor(0.2);
    Time::SetScale(1);
    RunFor(0.6);
    EXPECT_NEAR(At<UIFpsCounter>("$UIDebug")->fps(), 60, 1);

    const Vector3 start{3, 5, 4};
    const Vector3 end{-3, 5, -4};
    // The end is the start turned half round at the same height, so 0.5 reaches it and 1 comes
    // full circle to the start.
    EXPECT_LT(glm::distance(DebugCameraMover::GetOffsetMovement(start, end, 0.5f), end), 0.01f);
    EXPECT_LT(glm::distance(DebugCameraMover::GetOffsetMovement(start, end, 1), start), 0.01f);
}

} // namespace
} // namespace testing_support
