/*
 * Drives fires and viruses in a house from outbreak to repair and checks who ends them: the player
 * standing in the zone, the autoplayer, or a hired helper. A trouble starts through the schedule
 * or SetBuildingState, RunFor and RunUntil then move game time on, and a null currentState() marks
 * the end. TimeToMend gives the repair time that the tests compare with expected durations.
 */
#include "EventsTest.h"
#include "game/characters/player/CharacterView.h"
#include "game/characters/player/PlayerInteract_BuildingEvent.h"
#include "game/characters/services/Character_EventService.h"
#include "game/characters/services/WaterEventAnimation.h"
#include "game/progression/levels/UpgradesLevelService.h"
#include "game/resources/ResourcesCargo.h"

namespace testing_support {
namespace {

using namespace game;

class Rescue : public EventsTest {
protected:
    void StandInZone() { player->movementModule->SetPosition({-1, 0, 3.2f}); }

    /// Seconds until Home is well again.
    float TimeToMend(double most = 8) {
        // The clock starts at the call, not at the outbreak, so a test that has already spent
        // repair time must add or subtract that time itself.
        const float start = Time::Now();
        EXPECT_TRUE(RunUntil([&] { return home->currentState() == nullptr; }, most));
        return Time::Now() - start;
    }

    static bool IsShown(std::string_view path) { return NodeAt(path)->IsActive(); }
    static Ref<Upgrade> UpgradeNamed(std::string_view name) {
        return Assets::Load<Upgrade>(fmt::format("upgrades/{}", name));
    }
};

TEST_F(Rescue, AFireBreaksOutStopsTheHouseAndThePlayerPutsItOut) {
    home->SetCooldown(0);
    schedule->AddEvent(Trouble::Fire, 1, 1, 100, 0, 0);
    RunFor(2);
    ASSERT_TRUE(home->IsIn(Trouble::Fire));
    EXPECT_TRUE(IsShown("$Player/Guide/ToTrouble"));
    EXPECT_TRUE(IsShown("$Player/Guide/Badges/Fire"));

    const Ref<ResourcesCargo> rent = At<ResourcesCargo>("$Home/Rent");
    // The last check of this test gives the same pile at most five seconds to fill once the fire
    // is out, so a zero here means production has stopped and not that it is slow.
    RunFor(5);
    EXPECT_EQ(rent->GetOccupiedSlotsCount(), 0) << "it earns nothing while it burns";

    StandInZone();
    RunFor(1);
    EXPECT_FALSE(IsShown("$Player/Guide/ToTrouble"));
    EXPECT_FALSE(IsShown("$Player/Guide/Badges"));
    EXPECT_FALSE(IsShown("$Player/Stack"));
    EXPECT_TRUE(player->view()->eventRelay->GetToolObject()->IsActive());

    // An unimproved repair takes about 5 seconds and one of them has already passed in the zone,
    // which leaves 4.
    EXPECT_NEAR(TimeToMend(), 4, 0.2);
    // The state clears first; this second lets the guide, the stack and the running event catch up
    // before they are checked.
    RunFor(1);
    EXPECT_TRUE(Logged("building fixed"));
    EXPECT_EQ(running->GetEventType(), Kind::None);
    EXPECT_TRUE(IsShown("$Player/Stack"));
    EXPECT_FALSE(IsShown("$Player/Guide/Badges/Fire"));
    EXPECT_FALSE(IsShown("$Home/Troubles/Zone"));
    EXPECT_GT(UpgradesLevelService::Get()->exp(), 0);
    EXPECT_TRUE(RunUntil([&] { return rent->GetOccupiedSlotsCount() > 0; }, 5));
}

TEST_F(Rescue, TheAutoplayerWalksToAFireAndPutsItOut) {
    near->SetBuildingState(Trouble::Fire, true);
    // The nine seconds have to cover both the walk to the house and the whole repair.
    Run("autoplay seconds 9");
    EXPECT_FALSE(near->currentState());
}

TEST_F(Rescue, WalkingOffStopsTheRepairWhereItIs) {
    home->SetBuildingState(Trouble::Virus, true);
    StandInZone();
    RunFor(1);
    Run("press 360 400\ndrag 360 250\nwait 0.1");
    const float left = home->currentState()->repairValue;
    // repairValue runs down from 1: one second of a 5 second repair uses up a fifth and leaves
    // 0.8.
    EXPECT_NEAR(left, 0.8f, 0.05f);

    RunFor(0.6);
    EXPECT_FALSE(player->buildingInteraction->InEventZone());
    // The comparison is exact because the repair must already have stopped when left was read, and
    // the value may neither go on falling nor climb back while the player is away.
    EXPECT_EQ(home->currentState()->repairValue, left);
    EXPECT_TRUE(IsShown("$Player/Guide/Badges/Virus"));
}

TEST_F(Rescue, NoPillsAreLeftInTheHandOnceTheVirusIsGone) {
    for (int outbreak = 0; outbreak < 3; ++outbreak) {
        home->SetBuildingState(Trouble::Virus, true);
        StandInZone();
        // The pills must have been seen once, or the check for their absence below would pass
        // without proving anything.
        ASSERT_TRUE(RunUntil([] { return Scenes::FindNode("$Pills") != nullptr; }, 2));
        TimeToMend();
        // Long enough for a thrown pack to land, and for the throw to fade out.
        RunFor(1.5);
        EXPECT_FALSE(Scenes::FindNode("$Pills")) << outbreak;
        // Steps the next outbreak into another phase of the throw.
        RunFor(0.3);
    }
}

TEST_F(Rescue, BetterToolsAreFasterAndAreTakenUpOnlyBetweenFires) {
    using enum WaterEventAnimation::TypeWaterTool;
    const Ref<WaterEventAnimation> tools = player->view()->eventRelay;
    const Ref<Upgrade> extinguisher = UpgradeNamed("FireExtinguisher");
    const Ref<Upgrade> pump = UpgradeNamed("WaterPump");
    StandInZone();

    extinguisher->LevelUp();
    home->SetBuildingState(Trouble::Fire, true);
    RunFor(1);
    // The pump is improved while the fire is still burning, so the extinguisher must stay in hand
    // until this repair is over.
    pump->LevelUp();
    RunFor(0.5);
    EXPECT_EQ(tools->waterToolData().typeWaterTool, FireExtinguisher);
    EXPECT_TRUE(tools->waterToolData().currentFx);
    // The 1.5 seconds already run belong to the repair. With an upgrade value of 0.25, say, the
    // whole would take 5 / 1.25 = 4 seconds and TimeToMend would have to return about 2.5.
    EXPECT_NEAR(1.5 + TimeToMend(), 5 / (1 + extinguisher->GetCurrentUpgradeValue()), 0.2);

    RunFor(1);
    // The pump improved during the last fire is taken up only now, with no trouble running.
    EXPECT_EQ(tools->waterToolData().typeWaterTool, WaterCannon);
    home->SetBuildingState(Trouble::Fire, true);
    RunFor(1.5);
    const Ref<WaterStream> jet = tools->FindInChildren<WaterStream>();
    ASSERT_TRUE(jet);
    EXPECT_TRUE(jet->HitEffect->Find<ParticleSystem>()->IsPlaying()) << "it reaches the wall";
    EXPECT_NEAR(1.5 + TimeToMend(), 5 / (1 + pump->GetCurrentUpgradeValue()), 0.2);

    RunFor(1);
    EXPECT_FALSE(jet->GetNode()->IsActiveSelf());
}

TEST_F(Rescue, FiremenAndDoctorsEachDealWithTheirOwnTrouble) {
    using enum Character_EventService::CharacterState;
    const auto hire = [](std::string_view path) {
        return Instantiate(LoadTemplate(path), {5, 0, 9})->Find<Character_EventService>();
    };
    const auto fireman = hire("characters/fireman");
    const auto doctor = hire("characters/doctor");

    // Both helpers are present in both rounds, so each trouble also shows that the wrong helper
    // keeps moving and leaves it alone.
    for (const auto& [trouble, helper, other] : {std::tuple(Trouble::Fire, fireman, doctor),
                                                 std::tuple(Trouble::Virus, doctor, fireman)}) {
        home->SetBuildingState(trouble, true);
        ASSERT_TRUE(RunUntil([&] { return helper->characterState() == FixingIncident; }, 10));
        EXPECT_LT(glm::length(helper->Position()), 6);
        EXPECT_EQ(other->characterState(), Move);

        // A helper needs 10 seconds, twice the player's time, so the default limit of 8 would give
        // up too early.
        EXPECT_NEAR(TimeToMend(11), 10, 0.2);
        RunFor(0.2);
        EXPECT_EQ(helper->characterState(), Move);
    }
}

} // namespace
} // namespace testing_support
