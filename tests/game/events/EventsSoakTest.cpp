#include "engine/base/Json.h"
#include "engine/scene/Content.h"
#include "fixtures/StageTest.h"
#include "framework/stages/ILevelLoader.h"
#include "game/buildings/stations/Terminus.h"
#include "game/characters/services/Character_EventService.h"
#include "game/events/GameEventsCollection.h"
#include "game/events/GameEventsRemoteLoader.h"
#include "game/events/buildings/BuildingEventsController.h"
#include "game/events/deliveries/DeliverEventController.h"
#include "game/events/thieves/RaccoonEventController.h"
#include "game/stage/LevelFinishService.h"
#include "game/vehicles/services/BuildingEventServiceCar.h"
#include "sim/autoplay/Autoplayer.h"

#include <cstdlib>
#include <fstream>
#include <map>

namespace testing_support {
namespace {

using namespace game;
using Kind = GameEventType;

constexpr double soakSeconds = 20 * 60;

Value ShippedConfiguration() {
    std::ifstream file(Content::FindFolder() / "device/remote-config.json");
    return ParseJson(std::string(std::istreambuf_iterator<char>(file), {}));
}

/// What a fire or a virus adds to its chance on a building in view, or beside another in trouble.
constexpr std::array modifiers{"Vision Modificator", "Neighbor Modificator"};

/// The shipped events sheet, with every event that it lists for a stage at this chance, and
/// every tick as short as the loader allows. Thieves keep the shortest
/// wait that is shipped: a raccoon a second keeps one running for good, and while one runs no
/// fire or virus can start. The modifiers go: at 100 they add nothing, and at 0 they would
/// still set a fire or a virus going every few seconds on the buildings in view.
std::string EventsSheet(float chance) {
    const Value shipped =
        ParseJson(ShippedConfiguration()["game_settings"]["gameEventsJson"].AsText());
    Value sheet = Value::Map();
    for (const auto& [stage, entries] : shipped.Members()) {
        Value frequent = Value::Map();
        for (const auto& [kind, entry] : entries.Members()) {
            Value often = entry;
            often.Set("Tick", kind.starts_with("Theif")
                                  ? entry["Tick"].Items().front()
                                  : Value(GameEventsRemoteLoader::shortestTick));
            often.Set("Base Chance", chance);
            for (const char* modifier : modifiers) {
                if (entry.Find(modifier) != nullptr) {
                    often.Set(modifier, 0);
                }
            }
            frequent.Set(kind, often);
        }
        sheet.Set(stage, frequent);
    }
    return WriteJson(sheet);
}

std::string MostFrequentConfiguration() {
    Value config = ShippedConfiguration();
    Value settings = config["game_settings"];
    settings.Set("gameEventsJson", EventsSheet(100));
    config.Set("game_settings", settings);
    return WriteJson(config);
}

/// How each kind went, over the stages.
struct Tally {
    int started = 0;
    int ended = 0;
    float longestSeconds = 0;
};

class EventsSoak : public StageTest {
protected:
    EventsSoak() {
        settings.options.remoteConfig =
            WriteFile("remote-config.json", MostFrequentConfiguration());
        if (const char* seed = std::getenv("SOAK_SEED")) {
            settings.seed = std::stoull(seed);
        }
    }

    /// Builds all that the player can build, but for the stations that leave the stage, so that
    /// every kind of event has somewhere to happen. Islands bought open more to build.
    static void BuildOut() {
        for (bool built = true; std::exchange(built, false);) {
            for (const Ref<Building>& building : DiNodeExternal::GetList<Building>()) {
                if (!building->IsBuilt() && building->buildingCollector &&
                    !building.As<Terminus>()) {
                    Build(building);
                    built = true;
                }
            }
        }
    }

    /// Counts the events of the stage that is on now.
    void Follow() {
        BuildOut();
        const Ref<GameEventsCollection> running = DiNodeExternal::Get<GameEventsCollection>();
        for (const Ref<IGameEvent>& event : running->GetEvents()) {
            ++tallies[event->GetEventType()].started;
            _startTimes.emplace_back(event.Id(), Time::PreciseRealNow());
        }
        running->OnEvent.Add(this, [this](Ref<IGameEvent> event) {
            ++tallies[event->GetEventType()].started;
            // A building's troubles are one event, which starts anew with each fire or virus.
            std::erase_if(_startTimes,
                          [&event](const Start& start) { return start.first == event.Id(); });
            _startTimes.emplace_back(event.Id(), Time::PreciseRealNow());
        });
        running->OnEventEnd.Add(this, [this](Ref<IGameEvent> event) {
            Tally& tally = tallies[event->GetEventType()];
            ++tally.ended;
            const auto seconds = static_cast<float>(Time::PreciseRealNow() - StartOf(event));
            tally.longestSeconds = std::max(tally.longestSeconds, seconds);
        });
        _world = World::actualWorld.Id();
    }

    /// Whether an event of the kind has been running for a while.
    static bool IsRunning(Kind kind) {
        return std::ranges::any_of(
            DiNodeExternal::Get<GameEventsCollection>()->GetEvents(),
            [&](const auto& event) { return event->GetEventType() == kind; });
    }

    bool IsUnderWay(Kind kind) const {
        return std::ranges::any_of(
            DiNodeExternal::Get<GameEventsCollection>()->GetEvents(), [&](const auto& event) {
                return event->GetEventType() == kind &&
                       Time::PreciseRealNow() > StartOf(event) + secondsUnderWay;
            });
    }

    /// Starts one of the kind, in case its clock is held by another kind.
    static void Begin(Kind kind) {
        if (kind == Kind::Theif) {
            DiNodeExternal::Get<RaccoonEventController>()->SpawnRaccoon();
        } else if (kind == Kind::Deliver) {
            DiNodeExternal::Get<DeliverEventController>()->StartDeliverMission({});
        } else {
            const auto trouble =
                kind == Kind::Fire ? BuildingEventEnum::Fire : BuildingEventEnum::Virus;
            for (const auto& holder :
                 DiNodeExternal::Get<BuildingEventsController>()->stateControllers()) {
                if (holder->building()->IsBuilt() && !holder->currentState()) {
                    holder->SetBuildingState(trouble, true);
                    return;
                }
            }
        }
    }

    /// Moves on to the next stage, at once.
    void ChangeStage() {
        LevelFinishService::FinishAndLoadNextLevel(0);
        ASSERT_TRUE(RunUntil(
            [this] { return World::actualWorld && World::actualWorld.Id() != _world; }, 30));
        RunFor(1);
        Follow();
        ++stageChanges;
    }

    /// Sets every chance to 0, and gives the player time to see to what is left. Gives what is
    /// left even so.
    static std::string Drain(sim::Autoplayer& player) {
        // Switched off, a kind would change how buildings behave in trouble.
        DiNodeExternal::Get<BuildingEventsController>()
            ->Find<GameEventsRemoteLoader>()
            ->ImportPrices(EventsSheet(0));
        const Ref<GameEventsCollection> running = DiNodeExternal::Get<GameEventsCollection>();
        const double end = Time::PreciseRealNow() + 240;
        player.PlayUntil(
            [&] { return running->GetEvents().empty() || Time::PreciseRealNow() > end; });
        std::string left;
        for (const Ref<IGameEvent>& event : running->GetEvents()) {
            const Ref<Node> place = event->EventTransform();
            left += fmt::format("{} at {} {:.0f} {:.0f}; ", EnumName(event->GetEventType()),
                                place->Parent()->Name(), place->Position().x, place->Position().z);
        }
        return left;
    }

    int StartedSoFar() const {
        int started = 0;
        for (const auto& [kind, tally] : tallies) {
            started += tally.started;
        }
        return started;
    }

    static constexpr double secondsUnderWay = 2;

    std::map<Kind, Tally> tallies;
    int stageChanges = 0;

private:
    double StartOf(const Ref<IGameEvent>& event) const {
        const auto found = std::ranges::find(_startTimes, event.Id(), &Start::first);
        return found != _startTimes.end() ? found->second : Time::PreciseRealNow();
    }

    using Start = std::pair<ObjectId, double>;
    std::vector<Start> _startTimes;
    ObjectId _world;
};

// A minute or more of the processor, so it runs from scripts/soak.sh rather than with the rest.
TEST_F(EventsSoak, DISABLED_TwentyMinutesOfEveryEventAtItsMostFrequentWithStagesChangedMidway) {
    StartGame();
    Follow();
    sim::Autoplayer player(Sim());

    // A stage change every four minutes, each in the middle of another kind of event.
    const double start = Time::PreciseRealNow();
    const std::array cuts{Kind::Fire, Kind::Virus, Kind::Theif, Kind::Deliver};
    const double stageSeconds = soakSeconds / (cuts.size() + 1);
    for (std::size_t cut = 0; cut < cuts.size(); ++cut) {
        const double changeTime = start + stageSeconds * static_cast<double>(cut + 1);
        player.PlayUntil([&] { return Time::PreciseRealNow() >= changeTime; });

        // An event may end before it is under way (a raccoon caught at once): start another.
        const Kind kind = cuts.at(cut);
        const double mostTime = Time::PreciseRealNow() + 3 * (secondsUnderWay + 1);
        while (!IsUnderWay(kind) && Time::PreciseRealNow() < mostTime) {
            if (!IsRunning(kind)) {
                Begin(kind);
            }
            player.PlayUntil([&] { return IsUnderWay(kind) || !IsRunning(kind); });
        }
        ASSERT_TRUE(IsUnderWay(kind)) << EnumName(kind) << " at " << Scenes::ActivePath();
        ChangeStage();
    }
    player.PlayUntil([&] { return Time::PreciseRealNow() >= start + soakSeconds; });
    const double played = Time::PreciseRealNow() - start;
    const int startedBeforeDrain = StartedSoFar();
    const std::string left = Drain(player);
    const double drained = Time::PreciseRealNow() - start - played;
    EXPECT_EQ(StartedSoFar(), startedBeforeDrain) << "events started with every chance at 0";
    ASSERT_EQ(left, "") << "with the player at " << PlayerBehaviour::Get()->Position().x << " "
                        << PlayerBehaviour::Get()->Position().z;

    RunFor(1); // a helper on the way looks again every 0.15 s
    for (const auto& helper : Scenes::FindAll<Character_EventService>()) {
        EXPECT_EQ(helper->characterState(), Character_EventService::CharacterState::Move);
    }
    for (const auto& car : Scenes::FindAll<BuildingEventServiceCar>()) {
        EXPECT_NE(car->carState(), BuildingEventServiceCar::ServiceCarState::FixingIncident);
    }
    std::string figures = fmt::format(
        "Seed {}: {:.1f} minutes, {} stage changes, ending on stage {}, drained in {:.0f} s",
        settings.seed, played / 60, stageChanges,
        DiNodeExternal::Get<ILevelInfo>()->currentStageID(), drained);
    for (const auto& [kind, tally] : tallies) {
        figures += fmt::format("\n{}: {} started, {} ended, longest {:.0f} s", EnumName(kind),
                               tally.started, tally.ended, tally.longestSeconds);
        EXPECT_GT(tally.ended, 0) << EnumName(kind);
    }
    RecordProperty("figures", figures);
    fmt::print("{}\n", figures);
}

} // namespace
} // namespace testing_support
