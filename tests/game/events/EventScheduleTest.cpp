#include "EventsTest.h"
#include "engine/base/Json.h"
#include "game/events/GameEventsRemoteLoader.h"
#include "game/events/buildings/InteractiveCharacterController.h"
#include "game/events/deliveries/DeliverEventController.h"
#include "game/events/thieves/RaccoonEventController.h"
#include "game/offers/pickups/StarSpawnController.h"

namespace testing_support {
namespace {

using namespace game;

class EventSchedule : public EventsTest {
protected:
    void Mend(Ref<BuildingEventHolder> holder) {
        holder->StartRepair(10);
        RunFor(0.2);
    }
};

TEST_F(EventSchedule, SparesNewAndMendedBuildingsAndStrikesOneAtATick) {
    schedule->AddEvent(Trouble::Fire, 1, 1, 100, 0, 0);
    RunFor(2.5);
    EXPECT_EQ(running->GetEventType(), Kind::None);

    EndCooldowns();
    RunFor(9);
    ASSERT_EQ(running->GetEvents().size(), 1U) << "the next tick is put back by ten seconds";
    RunFor(3);
    ASSERT_EQ(running->GetEvents().size(), 2U);

    const Ref<BuildingEventHolder> struck = schedule->FindControllerByState(Trouble::Fire);
    Mend(struck);
    EXPECT_FALSE(struck->SetBuildingState(Trouble::Fire));
    EXPECT_TRUE(struck->SetBuildingState(Trouble::Fire, true));
}

TEST_F(EventSchedule, HoldsTheClocksOfOtherKindsWhileOneRuns) {
    schedule->AddEvent(Trouble::Fire, 30, 30, 0, 0, 0);
    schedule->AddEvent(Trouble::Virus, 30, 30, 0, 0, 0);
    home->SetBuildingState(Trouble::Fire, true);
    RunFor(1);
    EXPECT_NEAR(schedule->events()[0].GetTimePassed(), 1, 0.05);
    EXPECT_EQ(schedule->events()[1].GetTimePassed(), 0);

    Mend(home);
    EXPECT_GT(schedule->events()[1].GetTimePassed(), 0);
}

TEST_F(EventSchedule, ModifiersFavourWhatIsSeenAndWhatStandsBesideTrouble) {
    far->SetCooldown(0);
    schedule->AddEvent(Trouble::Fire, 0.1f, 0.1f, 0, 100, 0);
    RunFor(0.5);
    EXPECT_FALSE(far->currentState());
    home->SetCooldown(0);
    RunFor(0.5);
    EXPECT_TRUE(home->IsIn(Trouble::Fire));

    schedule->ClearEvents();
    near->SetCooldown(0);
    schedule->AddEvent(Trouble::Fire, 0.1f, 0.1f, 0, 0, 100);
    RunFor(11);
    EXPECT_TRUE(near->IsIn(Trouble::Fire));
    EXPECT_FALSE(far->currentState());
}

TEST_F(EventSchedule, ReportsAKindOnceAndEndsTheOldKindOnAForcedChange) {
    std::string heard;
    running->OnEventTypeStarted.Add(
        this, [&](Kind kind) { heard += fmt::format("+{}", EnumName(kind)); });
    running->OnEventTypeEnded.Add(this,
                                  [&](Kind kind) { heard += fmt::format("-{}", EnumName(kind)); });

    home->SetBuildingState(Trouble::Fire, true);
    near->SetBuildingState(Trouble::Fire, true);
    Mend(near);
    EXPECT_EQ(heard, "+Fire");

    home->SetBuildingState(Trouble::Virus, true);
    RunFor(0.5);
    EXPECT_EQ(heard, "+Fire-Fire+Virus");
    EXPECT_FALSE(NodeAt("$Home/Troubles/Bars/Fire")->IsActive());
    EXPECT_TRUE(home->GetEventZoneMesh()->GetNode()->IsActive());
    EXPECT_TRUE(home->Find<AudioSource>()->IsPlaying());

    Mend(home);
    EXPECT_EQ(heard, "+Fire-Fire+Virus-Virus");
    EXPECT_FALSE(home->Find<AudioSource>()->IsPlaying());
}

TEST_F(EventSchedule, ARepairerWhoLeavesAtTheLastMomentStillFinishes) {
    home->SetBuildingState(Trouble::Fire, true);
    home->StartRepair(1000);
    Step();
    home->SkipRepair(1000);
    Step();
    EXPECT_FALSE(home->currentState());
}

TEST_F(EventSchedule, HelpersSpreadOverTheFiresBeforeTheyShareOne) {
    const auto work = DiNodeExternal::Get<InteractiveCharacterController>();
    home->SetBuildingState(Trouble::Fire, true);
    near->SetBuildingState(Trouble::Fire, true);
    EXPECT_FALSE(work->GetFreeBuilding(Kind::Virus));

    for (const auto& expected : {home, near, home}) {
        EXPECT_EQ(work->GetFreeBuilding(Kind::Fire), expected->building());
        work->SetTargetBuilding(expected->building(), true);
    }
}

TEST_F(EventSchedule, TheRemoteSheetReplacesTheScheduleUpToItsFirstBadEntry) {
    const auto loader = schedule->Find<GameEventsRemoteLoader>();
    const auto& clocks = schedule->events();

    EXPECT_THROW(loader->ImportPrices(R"({"Level_1": {
        "Fire_1": {"Tick": [40, 80, 1], "Base Chance": 35, "Vision Modificator": 20},
        "Fire_2": {"Tick": []},
        "Virus": {"Tick": "45", "Base Chance": "null"},
        "Flood_1": {"Tick": 5},
        "Fire_3": {"Tick": 5}}})"),
                 DataError);
    ASSERT_EQ(clocks.size(), 2U);
    EXPECT_EQ(clocks[0].eventTick, Vector2(40, 80));
    EXPECT_EQ(clocks[0].baseChance, 35);
    EXPECT_EQ(clocks[0].modificators.size(), 1U);
    EXPECT_EQ(clocks[1].state, Trouble::Virus);
    EXPECT_EQ(clocks[1].eventTick, Vector2(45));
    EXPECT_EQ(clocks[1].baseChance, 0);

    loader->ImportPrices("{not JSON");
    EXPECT_EQ(clocks.size(), 2U);
    loader->ImportPrices(R"({"Level_2": {}})");
    EXPECT_TRUE(clocks.empty());
}

TEST_F(EventSchedule, TheRemoteSheetCannotMakeAClockTickEveryFrame) {
    const auto loader = schedule->Find<GameEventsRemoteLoader>();
    const auto& clocks = schedule->events();

    loader->ImportPrices(R"({"Level_1": {
        "Fire_1": {"Tick": [-10, -5], "Base Chance": 100},
        "Virus_1": {"Tick": [0, 30]},
        "Fire_2": {"Tick": []},
        "Fire_3": {"Tick": [40, 80]}}})");
    ASSERT_EQ(clocks.size(), 3U);
    EXPECT_EQ(clocks[0].eventTick, Vector2(5));
    EXPECT_EQ(clocks[1].eventTick, Vector2(5, 30));
    EXPECT_EQ(clocks[2].eventTick, Vector2(40, 80));
    EXPECT_TRUE(Logged("The Tick [-10, -5] of Fire_1 is shorter than 5 s: it is taken as [5, 5]"));
    EXPECT_TRUE(Logged("The Tick [0, 30] of Virus_1"));

    EndCooldowns();
    RunFor(4.5);
    EXPECT_EQ(running->GetEventType(), Kind::None);
}

TEST_F(EventSchedule, TheRemoteSheetGivesTheOtherClocksTheShortestTickToo) {
    schedule->Find<GameEventsRemoteLoader>()->ImportPrices(R"({"Level_1": {
        "StarFall_1": {"Tick": [-10, -5]},
        "Theif_1": {"Tick": []},
        "Deliver_1": {"Tick": 0}}})");

    const struct {
        Ref<Component> controller;
        const char* clock;
    } cases[] = {
        {Scenes::Find<StarSpawnController>(), "_starEvent"},
        {Scenes::Find<RaccoonEventController>(), "_raccoonEvent"},
        {Scenes::Find<DeliverEventController>(), "_deliverEvent"},
    };
    for (const auto& [controller, clock] : cases) {
        SCOPED_TRACE(clock);
        const Value fields = controller->GetType().Write(controller.Get(), Dialect::Content);
        EXPECT_EQ(WriteJson(fields[clock]["eventTick"]), "[5,5]");
    }
    EXPECT_TRUE(Logged("The Tick [0, 0] of Theif_1 is shorter than 5 s"));
}

} // namespace
} // namespace testing_support
