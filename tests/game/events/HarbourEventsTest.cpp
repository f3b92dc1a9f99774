/*
 * Plays troubles, thefts and deliveries through on a full stage, and checks that the services, the
 * police or the autoplayer deal with them. The fixture starts the stage, builds what the tests
 * share and silences the stage's own clocks. Each test then starts its events by hand and lets the
 * game run until they are over or a time limit passes. The fire station, the hospital and the
 * police station are built within the tests that need them.
 */
#include "effects/water/WaterStream.h"
#include "engine/particles/ParticleSystem.h"
#include "fixtures/StageTest.h"
#include "game/characters/player/PlayerInteract_BuildingEvent.h"
#include "game/characters/services/Character_EventService.h"
#include "game/events/GameEventsCollection.h"
#include "game/events/buildings/BuildingEventsController.h"
#include "game/events/deliveries/DeliverEventController.h"
#include "game/events/thieves/Policeman.h"
#include "game/events/thieves/Raccoon.h"
#include "game/events/thieves/RaccoonEventController.h"
#include "game/progression/levels/UpgradesLevelService.h"
#include "game/resources/producers/ResourceGenerator.h"
#include "game/vehicles/services/BuildingEventServiceCar.h"
#include "sim/autoplay/Autoplayer.h"

namespace testing_support {
namespace {

using namespace game;
using Trouble = BuildingEventEnum;
using HelperState = Character_EventService::CharacterState;

/// The harbour as shipped, with the shipped remote sheet, its islands bought and its quarter of
/// services standing; the player is left at the railhead, far from all of it. The stage's own
/// clocks are stopped, so that only what a test starts happens.
class HarbourEvents : public StageTest {
protected:
    HarbourEvents() {
        settings.stage = 2;
        StartGame();
        for (const char* path :
             {"$Sign_2", "$Sign_3", "$House_3", "$House_4", "$Cafe", "$House_5", "$House_6"}) {
            Build(path);
        }
        RunFor(2);

        running = DiNodeExternal::Get<GameEventsCollection>();
        schedule = DiNodeExternal::Get<BuildingEventsController>();
        thieves = DiNodeExternal::Get<RaccoonEventController>();
        deliveries = DiNodeExternal::Get<DeliverEventController>();
        // These checks come before the clocks are stopped, since ClearEvents would empty the list
        // that is counted here.
        EXPECT_EQ(schedule->events().size(), 2U) << "the sheet's fire and virus";
        EXPECT_TRUE(thieves->IsEventActive());
        EXPECT_TRUE(deliveries->IsEventActive());

        schedule->ClearEvents();
        thieves->SetEventState(false);
        // A wait of a million seconds, over eleven days, does not run out within a test.
        deliveries->SetEventSettings({1e6f, 1e6f}, 0, {});

        // The café brings on the raccoon lesson, which lets one loose.
        EXPECT_TRUE(RunUntil([this] { return !thieves->raccoons.empty(); }, 15));
        // The lesson's raccoon has to go before a test begins, because tests expect to find no
        // event running but their own.
        thieves->raccoons.front()->Find<Raccoon>()->Dead({}, true);
        RunFor(1);
        EXPECT_TRUE(running->GetEvents().empty());
    }

    static Ref<BuildingEventHolder> Troubles(std::string_view path) {
        return At<Building>(path)->stateController();
    }

    // Standing in a trouble's zone counts as work, which lets a test tell the services' repair
    // from the player's.
    static bool PlayerIsAtWork() {
        return PlayerBehaviour::Get()->host->buildingInteraction->InEventZone();
    }

    /// Lets the autoplayer play until `isDone`, for at most this many seconds.
    bool AutoplayUntil(const std::function<bool()>& isDone, double mostSeconds) {
        const double end = Time::PreciseRealNow() + mostSeconds;
        sim::Autoplayer(Sim()).PlayUntil([&] { return isDone() || Time::PreciseRealNow() > end; });
        // The condition is asked once more, so that running out of time gives false.
        return isDone();
    }

    static int Crystals() { return User::GetData()->GetMoneys(MoneyType::SecondaryCurrency); }
    static int Experience() { return UpgradesLevelService::Get()->exp(); }

    Ref<GameEventsCollection> running;
    Ref<BuildingEventsController> schedule;
    Ref<RaccoonEventController> thieves;
    Ref<DeliverEventController> deliveries;
};

/// What a station's car and helpers did about one trouble.
struct Turnout {
    // The flags stay set once seen, and helpersAtWork is the most at any one moment, not a sum
    // over time.
    bool carCame = false;
    bool jetHitTheWall = false;
    int helpersAtWork = 0;
    bool playerHelped = false;
};

TEST_F(HarbourEvents, TheServicesDealWithTroubleFarFromThePlayer) {
    struct Case {
        const char* station;
        const char* building;
        Trouble trouble;
    };
    for (const auto& [station, building, trouble] :
         {Case{"$FireStation", "$House_5", Trouble::Fire},
          Case{"$Hospital", "$House_6", Trouble::Virus}}) {
        Build(station);
        RunFor(2);
        const Ref<BuildingEventHolder> holder = Troubles(building);
        holder->SetBuildingState(trouble, true);

        Turnout seen;
        // RunUntil calls this again and again, so it catches what lasts only a while, such as a
        // jet in play, and it ends the wait once the trouble is gone.
        const auto watch = [&] {
            for (const Ref<BuildingEventServiceCar>& car :
                 Scenes::FindAll<BuildingEventServiceCar>()) {
                seen.carCame |=
                    car->carState() == BuildingEventServiceCar::ServiceCarState::FixingIncident;
                const Ref<WaterStream> jet = car->FindInChildren<WaterStream>();
                seen.jetHitTheWall |= jet && jet->HitEffect->Find<ParticleSystem>()->IsPlaying();
            }
            int atWork = 0;
            for (const Ref<Character_EventService>& helper :
                 Scenes::FindAll<Character_EventService>()) {
                atWork += helper->characterState() == HelperState::FixingIncident ? 1 : 0;
            }
            seen.helpersAtWork = std::max(seen.helpersAtWork, atWork);
            seen.playerHelped |= PlayerIsAtWork();
            return holder->currentState() == nullptr;
        };
        ASSERT_TRUE(RunUntil(watch, 60)) << building;

        EXPECT_TRUE(seen.carCame) << building;
        // The fire station still stands in the second round, so its jet must stay idle during the
        // virus.
        EXPECT_EQ(seen.jetHitTheWall, trouble == Trouble::Fire) << building;
        EXPECT_EQ(seen.helpersAtWork, 2) << building;
        EXPECT_FALSE(seen.playerHelped) << building;
        EXPECT_TRUE(running->GetEvents().empty()) << building;
        // The 1.5 s give a doctor time to put the pills away.
        RunFor(1.5);
        EXPECT_FALSE(Scenes::FindNode("$Pills")) << "none is left in a doctor's hand";
    }
}

TEST_F(HarbourEvents, ARaccoonStealsUntilThePoliceTurnOutAndCatchItInView) {
    const Ref<ResourcesCargo> rent = At<ResourceGenerator>("$House_6")->GetResourceCargo();
    At<ResourceGenerator>("$House_6")->Generate(20);
    PutPlayerAt(rent->Position() + Vector3(0, 0, -8));
    RunFor(2);

    // Both counts are taken once the player has settled eight units from the rent. Less rent with
    // the same coins then means that it was stolen, not collected.
    const int coins = Coins();
    const int due = rent->GetOccupiedSlotsCount();
    const Ref<Raccoon> raccoon = thieves->SpawnRaccoonOnPosition(rent->Position());
    ASSERT_TRUE(RunUntil([&] { return rent->GetOccupiedSlotsCount() < due; }, 10));
    EXPECT_EQ(Coins(), coins);

    const int experience = Experience();
    Build("$PoliceStation");
    // A caught raccoon may already be gone from the scene, so the reference is tested before
    // isDead is called on it.
    ASSERT_TRUE(RunUntil([&] { return !raccoon || raccoon->isDead(); }, 30));
    EXPECT_TRUE(RunUntil([&] { return !raccoon; }, 10));
    EXPECT_GT(Experience(), experience) << "the catch was seen";
    EXPECT_TRUE(running->GetEvents().empty());
}

TEST_F(HarbourEvents, TheAutoplayerDealsWithEachKindOfEvent) {
    struct Case {
        const char* name;
        std::function<void()> start;
    };
    const std::vector<Case> cases{
        {"a fire", [] { Troubles("$House_3")->SetBuildingState(Trouble::Fire, true); }},
        {"a virus", [] { Troubles("$House_4")->SetBuildingState(Trouble::Virus, true); }},
        {"a raccoon", [&] { thieves->SpawnRaccoon(); }},
        {"a delivery", [&] { deliveries->StartDeliverMission({}); }},
    };

    for (const auto& [name, start] : cases) {
        // This is read before the start, as the reward of 3 is measured against it.
        const int crystals = Crystals();
        start();
        // Exactly one event shows that the case before left nothing running and that this start
        // worked.
        ASSERT_EQ(running->GetEvents().size(), 1U) << name;
        EXPECT_TRUE(AutoplayUntil([&] { return running->GetEvents().empty(); }, 120)) << name;
        // A string_view compares the text, where two const char pointers would compare addresses.
        // The crystals may arrive after the order has ended, hence the wait of up to 5 s.
        if (std::string_view(name) == "a delivery") {
            EXPECT_TRUE(RunUntil([&] { return Crystals() >= crystals + 3; }, 5));
        }
    }
}

} // namespace
} // namespace testing_support
