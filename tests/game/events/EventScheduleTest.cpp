/*
 * Checks how the building event schedule picks a moment and a house to strike, and how a remote
 * sheet rewrites it. The tests start from an empty schedule and three houses, then add clocks,
 * import a sheet or force a trouble on a house. Forcing passes over both clocks and cooldowns, so
 * it serves to set a scene, while tests of real ticks must first end the cooldowns.
 */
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
        // The holder needs this moment to become clear; callers read its state or the other clocks
        // straight afterwards.
        RunFor(0.2);
    }
};

TEST_F(EventSchedule, SparesNewAndMendedBuildingsAndStrikesOneAtATick) {
    // The arguments are the shortest and longest tick, the base chance, then the chances for a
    // house in view and for one beside trouble. At 100 a tick would strike, so only the cooldown
    // of new houses explains the peace.
    schedule->AddEvent(Trouble::Fire, 1, 1, 100, 0, 0);
    RunFor(2.5);
    EXPECT_EQ(running->GetEventType(), Kind::None);

    EndCooldowns();
    // The first strike comes within about 1 s and the second some ten later, so there is one fire
    // after 9 s and two after 12 s.
    RunFor(9);
    ASSERT_EQ(running->GetEvents().size(), 1U) << "the next tick is put back by ten seconds";
    RunFor(3);
    ASSERT_EQ(running->GetEvents().size(), 2U);

    const Ref<BuildingEventHolder> struck = schedule->FindControllerByState(Trouble::Fire);
    Mend(struck);
    // A mended house is on cooldown again, so an unforced strike is refused and returns false.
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
    // Far has no cooldown and the chance for a house in view is 100, so only being out of sight
    // spares it over five ticks of 0.1 s.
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
    // Home still burns from the step before, and 11 s outlast the ten seconds by which its strike
    // put back the next tick.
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

    // One kind replaces the other on the same house: the end of the fire is heard before the start
    // of the virus, and the zone and the sound carry on.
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

    // The helpers sent go from 0 and 0 to 1 and 0, then to 1 and 1, so the choice runs Home, Near
    // and Home again.
    for (const auto& expected : {home, near, home}) {
        EXPECT_EQ(work->GetFreeBuilding(Kind::Fire), expected->building());
        work->SetTargetBuilding(expected->building(), true);
    }
}

TEST_F(EventSchedule, TheRemoteSheetReplacesTheScheduleUpToItsFirstBadEntry) {
    const auto loader = schedule->Find<GameEventsRemoteLoader>();
    const auto& clocks = schedule->events();

    // Fire_1 uses the first two of its three ticks, Fire_2 has none and is left out, and Virus
    // reads "45" as a number and "null" as 0. Flood_1 throws, so Fire_3 adds nothing, but the two
    // clocks before it stay.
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

    // Text that does not parse leaves the clocks alone, whereas a sheet that parses but lists no
    // events empties them.
    loader->ImportPrices("{not JSON");
    EXPECT_EQ(clocks.size(), 2U);
    loader->ImportPrices(R"({"Level_2": {}})");
    EXPECT_TRUE(clocks.empty());
}

/// The clock that an entry of the sheet gives each kind; none for a fire or a virus left out.
std::optional<Vector2> ClockOf(GameEventType kind, Ref<BuildingEventsController> schedule) {
    const struct {
        GameEventType kind;
        Ref<Component> controller;
        const char* clock;
    } controllers[] = {
        {GameEventType::StarFall, Scenes::Find<StarSpawnController>(), "_starEvent"},
        {GameEventType::Theif, Scenes::Find<RaccoonEventController>(), "_raccoonEvent"},
        {GameEventType::Deliver, Scenes::Find<DeliverEventController>(), "_deliverEvent"},
    };
    for (const auto& [own, controller, clock] : controllers) {
        if (own == kind) {
            const Value fields = controller->GetType().Write(controller.Get(), Dialect::Content);
            const std::span<const Value> ends = fields[clock]["eventTick"].Items();
            return Vector2(ends[0].AsFloat(), ends[1].AsFloat());
        }
    }
    // The last clock is taken whatever its kind, which fits as long as the sheet holds a single
    // entry.
    const auto& clocks = schedule->events();
    return clocks.empty() ? std::nullopt : std::optional(clocks.back().eventTick);
}

TEST_F(EventSchedule, TheRemoteSheetRaisesOnlyTicksUnderASecondAndSaysSo) {
    const auto loader = schedule->Find<GameEventsRemoteLoader>();
    constexpr float largest = std::numeric_limits<float>::max();
    constexpr const char* raised = "is shorter than 1 s: it is taken as";
    constexpr const char* tooLong = "is longer than a float holds";

    // Each end is raised on its own, so [0, 30] gives 1 to 30. Although 1e-50 is too small for a
    // float it is still raised, while [0, 0] leaves a fire or a virus out. 1e39 is over a float's
    // largest, about 3.4e38.
    const struct {
        const char* tick;
        std::optional<Vector2> clock; ///< None where a fire or a virus is left out.
        const char* warning;
    } cases[] = {
        {"[4, 4]", Vector2(4), nullptr},
        {"[1, 4]", Vector2(1, 4), nullptr},
        {"[2, 3]", Vector2(2, 3), nullptr},
        {"[40, 80, 1]", Vector2(40, 80), nullptr},
        {"7", Vector2(7), nullptr},
        {"[0.5, 1]", Vector2(1), raised},
        {"[0, 30]", Vector2(1, 30), raised},
        {"[-10, -5]", Vector2(1), raised},
        {"[1e-30, 1e-30]", Vector2(1), raised},
        {"1e-50", Vector2(1), raised},
        {R"("0.2")", Vector2(1), raised},
        {"[-1e39]", Vector2(1), raised},
        {"[0, 0]", std::nullopt, raised},
        {"[]", std::nullopt, raised},
        {"{}", std::nullopt, raised},
        {"[1e39, 1e39]", Vector2(largest), tooLong},
        {"[4, 1e39]", Vector2(4, largest), tooLong},
    };
    for (const Kind kind : {Kind::Fire, Kind::Virus, Kind::Theif, Kind::Deliver, Kind::StarFall}) {
        for (std::size_t index = 0; index < std::size(cases); ++index) {
            const auto& [tick, clock, warning] = cases[index];
            // The index gives each case its own key, so a warning from an earlier case cannot
            // match; the "is" looked for after it keeps Fire_1 apart from Fire_10.
            const std::string key = fmt::format("{}_{}", EnumName(kind), index);
            SCOPED_TRACE(fmt::format("{} with the Tick {}", key, tick));

            loader->ImportPrices(
                fmt::format(R"({{"Level_1": {{"{}": {{"Tick": {}}}}}}})", key, tick));
            const bool isBuildingEvent = kind == Kind::Fire || kind == Kind::Virus;
            // A raccoon, a delivery or a star fall keeps a clock even where a fire would be left
            // out, and then gets 1 to 1.
            const std::optional<Vector2> expected = clock || isBuildingEvent ? clock : Vector2(1);
            EXPECT_EQ(ClockOf(kind, schedule), expected);
            const std::string logged = fmt::format("of {} is", key);
            if (warning == nullptr || (isBuildingEvent && !clock)) {
                EXPECT_FALSE(Logged(logged));
            } else {
                EXPECT_TRUE(Logged(fmt::format("of {} {}", key, warning)));
            }
        }
    }
}

TEST_F(EventSchedule, ARemoteTickOfSomeSecondsStrikesOnTime) {
    schedule->Find<GameEventsRemoteLoader>()->ImportPrices(
        R"({"Level_1": {"Fire_1": {"Tick": [4, 4], "Base Chance": 100}}})");
    // A cooldown would leave no house to strike. The clock reaches its 4 s between the two checks,
    // which fall at 3.9 and 4.1 s.
    EndCooldowns();
    RunFor(3.9);
    EXPECT_EQ(running->GetEventType(), Kind::None);
    RunFor(0.2);
    EXPECT_EQ(running->GetEventType(), Kind::Fire);
}

} // namespace
} // namespace testing_support
