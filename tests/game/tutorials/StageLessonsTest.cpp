#include "engine/graphics/LineRenderer.h"
#include "engine/platform/Preferences.h"
#include "fixtures/StageTest.h"
#include "framework/camera/CameraHandler.h"
#include "framework/camera/TransformFollower.h"
#include "framework/input/UserInput.h"
#include "framework/screens/UIManager.h"
#include "framework/stages/StagesDatabase.h"
#include "game/characters/player/Player_Guide.h"
#include "game/events/GameEventsCollection.h"
#include "game/events/buildings/BuildingEventHolder.h"
#include "game/events/buildings/BuildingEventsController.h"
#include "game/events/deliveries/DeliverTutor.h"
#include "game/events/thieves/RaccoonEventController.h"
#include "game/guidance/CameraGuideHelper.h"
#include "game/screens/BuildingTutorialPopup.h"
#include "game/screens/upgrades/UIUpgrades.h"
#include "game/stage/LevelChunk.h"
#include "game/tutorials/FocusOnEnable.h"
#include "game/tutorials/screens/FocusFadeTutor.h"
#include "sim/autoplay/Autoplayer.h"

namespace testing_support {
namespace {

using namespace game;

/// A lesson of a shipped stage, as the player sees it.
struct Lesson {
    std::string name;
    std::function<bool()> isUnderway;
    std::function<bool()> isOver;
};

/// Plays a shipped stage from a fresh start by touches alone, and quits in the middle of each of
/// its lessons in turn.
class StageLessons : public StageTest {
protected:
    static std::string Stored(std::string_view lesson) {
        return At<ISaveComponent>(lesson)->Save();
    }

    template <class Screen>
    static bool IsShown() {
        return UIManager::GetModule<Screen>()->IsShown();
    }

    static bool IsInputOn() { return User::GetInput()->inputEnabled; }
    static bool AreEventsOn() {
        return DiNodeExternal::Get<BuildingEventsController>()->IsEnabled() &&
               DiNodeExternal::Get<RaccoonEventController>()->IsEnabled();
    }

    void PlayUntil(const std::function<bool()>& isDone) {
        sim::Autoplayer(Sim()).PlayUntil(isDone);
    }

    /// Each lesson in turn, as long as the stage lasts.
    void PlayThrough(const std::vector<Lesson>& lessons) {
        for (const Lesson& lesson : lessons) {
            ASSERT_TRUE(PlayOnStageUntil(lesson.isUnderway)) << lesson.name << " never began";
            RestartGame();
            EXPECT_TRUE(RunUntil(IsInputOn, 10)) << "input locked after quitting " << lesson.name;

            ASSERT_TRUE(PlayOnStageUntil(lesson.isOver)) << lesson.name << " never ended";
            EXPECT_TRUE(RunUntil(IsInputOn, 10)) << "input locked after " << lesson.name;
        }
        EXPECT_TRUE(AreEventsOn());
    }

    /// Whether the player's arrow shows, and points at a ruin that can be paid for.
    static bool PointsAtAnOpenRuin() {
        const Ref<PlayerBehaviour> player = PlayerBehaviour::Get();
        const Ref<Node> arrow =
            player ? player->playerGuide()->GetNode()->FindChild("ToRuin") : nullptr;
        if (!arrow || !arrow->IsActive()) {
            return false;
        }

        const float mostDegreesOff = 8;
        const Vector3 from = arrow->Position();
        const Vector3 heading = glm::normalize(Horizontal(arrow->Forward()));
        const auto isAimedAt = [&](const Ref<Building>& ruin) {
            const std::optional<Bounds> bounds = ruin->GetBounds();
            const Vector3 aim = bounds ? bounds->ClosestPoint(from) : ruin->Position();
            return glm::dot(heading, glm::normalize(Horizontal(aim - from))) >
                   std::cos(glm::radians(mostDegreesOff));
        };
        const auto ruins = Scenes::FindAll<Building>();
        return std::ranges::any_of(ruins, [&](const Ref<Building>& building) {
            return building->IsOpenForPayment() && isAimedAt(building);
        });
    }

    /// False when the stage ends first.
    bool PlayOnStageUntil(const std::function<bool()>& condition) {
        const Ref<World> stage = World::actualWorld;
        PlayUntil([&] { return !stage || condition(); });
        return stage && condition();
    }
};

TEST_F(StageLessons, TheFirstStageLeadsThroughItsLessonsThoughThePlayerQuitsInEach) {
    StartGame();
    PlayThrough({
        {"first steps", [] { return NodeAt("$FirstSteps/ToHouse")->IsActive(); },
         [] { return At<Building>("$House_1")->IsBuilt(); }},
        {"building info", [] { return IsShown<BuildingTutorialPopup>(); },
         [] { return !IsShown<BuildingTutorialPopup>(); }},
        {"upgrades", [] { return IsShown<FocusFadeTutor>() && IsShown<UIUpgrades>(); },
         [] { return Stored("$UpgradesLesson") == R"({"isPassed":true})"; }},
        {"fire",
         [] { return At<Building>("$House_2")->stateController()->IsIn(BuildingEventEnum::Fire); },
         [] { return Stored("$FireLesson") == "1"; }},
        {"delivery",
         [] {
             return Scenes::Find<DeliverTutor>()->Save() == "1" && *CameraGuideHelper::isRunning;
         },
         [] { return !*CameraGuideHelper::isRunning; }},
    });
}

TEST_F(StageLessons, AfterQuittingBeforeTheFirstBuildingAnArrowLeadsToAnOpenRuin) {
    StartGame();
    RunFor(14);
    ASSERT_FALSE(At<Building>("$Lumberjacks")->IsBuilt());

    Restart();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(World::actualWorld); }, 10));
    EXPECT_TRUE(RunUntil(PointsAtAnOpenRuin, 2));
}

TEST_F(StageLessons, TheSecondStageLeadsThroughItsLessonsThoughThePlayerQuitsInEach) {
    settings.stage = 2;
    StartGame();
    PlayThrough({
        {"fishing",
         [] { return At<Building>("$Port")->IsBuilt() && Stored("$FishingLesson") == "0"; },
         [] { return Stored("$FishingLesson") == "1"; }},
        {"raccoons",
         [] {
             return Stored("$RaccoonLesson") == "0" &&
                    !DiNodeExternal::Get<RaccoonEventController>()->raccoons.empty();
         },
         [] { return Stored("$RaccoonLesson") == "1"; }},
    });
}

TEST_F(StageLessons, TheCameraShowsTheBackpackOnTheNextIslandOnceAfterTheIslandSign) {
    const auto isShowingBackpack = [] {
        return CameraHandler::instance->mainCameraFollower->target() ==
               NodeAt("$Island_4/Land/Backpack");
    };
    settings.stage = 3;
    StartGame();
    ASSERT_TRUE(PlayOnStageUntil(isShowingBackpack));
    EXPECT_TRUE(RunUntil(IsInputOn, 6));
    EXPECT_EQ(At<FocusOnEnable>("$Island_4/Land/Backpack")->Save(), R"({"isPlayed":true})");

    RestartGame();
    EXPECT_FALSE(RunUntil(isShowingBackpack, 10));
}

// The builder of the first house stands idle, is killed a minute in, and comes back to an arrow
// that stays with him.
TEST_F(StageLessons, AfterAKillOnceTheFirstBuildingStandsAnArrowLeadsToAnOpenRuinAndStays) {
    StartGame();
    ASSERT_TRUE(PlayOnStageUntil([] { return At<Building>("$Lumberjacks")->IsBuilt(); }));
    RunFor(60 - Time::PreciseRealNow());
    ASSERT_TRUE(Preferences::HasKey("Save Data_1"));

    CrashAndRestart();
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(World::actualWorld); }, 10));
    EXPECT_TRUE(RunUntil(PointsAtAnOpenRuin, 2));
    RunFor(30);
    EXPECT_TRUE(PointsAtAnOpenRuin());
}

// The unlock sequence names the way on; the arrow looks for none of its own, and with no target it
// hides until someone names one.
TEST_F(StageLessons, TheArrowWithNoTargetHidesUntilOneIsNamed) {
    settings.stage = 2;
    StartGame();
    ASSERT_TRUE(RunUntil([] { return PlayerBehaviour::Get()->GetNode()->IsActive(); }, 20));
    ASSERT_TRUE(RunUntil(PointsAtAnOpenRuin, 2));

    const Ref<Player_Guide> guide = PlayerBehaviour::Get()->playerGuide();
    const Ref<Node> arrow = guide->GetNode()->FindChild("ToRuin");
    guide->SetPlayerBuildingTarget(nullptr);
    RunFor(0.1);
    EXPECT_FALSE(RunUntil([arrow] { return arrow->IsActive(); }, 2));

    guide->SetPlayerBuildingTarget(At<Building>("$Lumberjacks"));
    EXPECT_TRUE(RunUntil(PointsAtAnOpenRuin, 1));
}

/// A spawn point, and places around it where a player put there may stand.
std::vector<Vector3> AroundSpawn(Vector3 spawn) {
    constexpr float slack = 0.5f;
    std::vector<Vector3> places{spawn};
    for (int step = 0; step < 8; ++step) {
        const float angle = glm::radians(45.0f * static_cast<float>(step));
        places.push_back(spawn + slack * Vector3(std::cos(angle), 0, std::sin(angle)));
    }
    return places;
}

/// Where a player may appear: at the islands' spawn points, and at the stage's own when his place
/// in the save cannot be read.
std::vector<Ref<Node>> PlayerSpawns() {
    std::vector<Ref<Node>> spawns{World::actualWorld->spawnPoint};
    for (const Ref<LevelChunk>& island : Scenes::FindAll<LevelChunk>(Search::IncludeInactive)) {
        std::ranges::copy(
            island->GetNode()->FindChild("Spawns")->Descendants(Search::IncludeInactive),
            std::back_inserter(spawns));
    }
    return spawns;
}

// A player who comes back finds himself at the spawn point nearest to where he was: one beside a
// ruin would hide the arrow to it.
TEST_F(StageLessons, NoSpawnPointIsSoCloseToARuinThatItsArrowHides) {
    const auto stages = Assets::Load<StagesDatabase>("Stages")->GetAllStagesData();
    for (int stage = 1; stage <= static_cast<int>(stages.size()); ++stage) {
        Preferences::SetInt("Stage", stage);
        Preferences::Flush();
        if (stage == 1) {
            StartGame();
        } else {
            CrashAndRestart();
            AwaitStage();
        }

        for (const Ref<Node>& spawn : PlayerSpawns()) {
            for (const Ref<Building>& ruin : Scenes::FindAll<Building>(Search::IncludeInactive)) {
                const auto isBeside = [&ruin](Vector3 place) {
                    return HelpBuildingCompass::IsBeside(*ruin, place);
                };
                const bool isPaidFor = ruin->buildingCollector && ruin->startLevel < 0;
                EXPECT_FALSE(isPaidFor &&
                             std::ranges::any_of(AroundSpawn(spawn->Position()), isBeside))
                    << stages[stage - 1].scene << ": " << spawn->Path() << " is beside "
                    << ruin->GetNode()->Path();
            }
        }
    }
}

struct Sweep {
    std::uint64_t seed;
    Ending ending;
    int stage = 1;
};

/// Starts a new game on a stage, looks for the arrow to an open ruin, or to the trouble that stands
/// in for it, and plays by touches; at moments through its first minutes it ends the game, starts
/// again and looks once more.
class RestartGuide : public StageLessons, public testing::WithParamInterface<Sweep> {
protected:
    static constexpr double mostSecondsToShow = 2;
    static constexpr double secondsToHold = 1;

    /// On the first stage, whose lessons run for minutes, every few seconds and then less often.
    /// On a later one, at uneven times of the seed's choosing through its first minute, the
    /// earliest before the stage is first stored.
    static std::vector<double> Moments(const Sweep& sweep) {
        std::vector<double> moments;
        if (sweep.stage == 1) {
            for (int second = 10; second < 60; second += 2) {
                moments.push_back(second);
            }
            for (int second = 60; second <= 180; second += 10) {
                moments.push_back(second);
            }
            return moments;
        }

        Random chance(sweep.seed);
        for (double moment = chance.Range(0.5f, 3.0f); moment < 60;
             moment += chance.Range(1.5f, 11.0f)) {
            moments.push_back(moment);
        }
        return moments;
    }

    /// A kill before the stage is first stored starts the stage anew, as it does on a phone.
    void EndAndRestart(Ending ending) {
        if (ending == Ending::Quit) {
            Restart();
            return;
        }
        if (ending == Ending::KillInBackground) {
            Sim().GetApp().SetInBackground(true);
        }
        CrashAndRestart();
    }

    /// While a fire, a virus or a thief is about, the arrow to it takes the place of the arrow to a
    /// ruin: its line ends at one of them.
    static bool LeadsToTrouble() {
        const Ref<PlayerBehaviour> player = PlayerBehaviour::Get();
        const Ref<Node> arrow =
            player ? player->playerGuide()->GetNode()->FindChild("ToTrouble") : nullptr;
        if (!arrow || !arrow->IsActive()) {
            return false;
        }

        // A thief runs on after the line was drawn this frame.
        constexpr float slack = 0.5f;
        const std::vector<Vector3>& line = arrow->Find<LineRenderer>()->points;
        const auto endsTheLine = [&line](const Ref<IGameEvent>& trouble) {
            return !line.empty() &&
                   glm::distance(Horizontal(line.back()),
                                 Horizontal(trouble->EventTransform()->Position())) < slack;
        };
        return std::ranges::any_of(DiNodeExternal::Get<GameEventsCollection>()->GetCertainEvents(
                                       GameEventsCollection::exclusiveTypes),
                                   endsTheLine);
    }

    static bool ShowsTheWay() { return PointsAtAnOpenRuin() || LeadsToTrouble(); }

    /// On a new island he first comes in by the vehicle of its station.
    static bool HasLanded() {
        const Ref<PlayerBehaviour> player = World::actualWorld ? PlayerBehaviour::Get() : nullptr;
        return player && player->GetNode()->IsActive();
    }

    /// Shown within the limit, and not for a moment only.
    bool ShowsTheWaySoon() {
        return RunUntil(ShowsTheWay, mostSecondsToShow) &&
               !RunUntil([] { return !ShowsTheWay(); }, secondsToHold);
    }
};

TEST_P(RestartGuide, AnArrowLeadsToAnOpenRuinSoonAfterEachRestart) {
    settings.seed = GetParam().seed;
    settings.stage = GetParam().stage;
    Start();
    // As the island before it does when its vehicle leaves, which stores the stage to come.
    Preferences::Flush();
    ASSERT_TRUE(RunUntil(HasLanded, 20));
    const double arrival = Time::PreciseRealNow();
    EXPECT_TRUE(ShowsTheWaySoon()) << "on arrival";

    double played = Time::PreciseRealNow() - arrival;
    for (const double moment : Moments(GetParam())) {
        const double end = Time::PreciseRealNow() + (moment - played);
        PlayOnStageUntil([end] { return Time::PreciseRealNow() >= end; });
        played = moment;

        EndAndRestart(GetParam().ending);
        ASSERT_TRUE(RunUntil(HasLanded, 20));
        EXPECT_TRUE(ShowsTheWaySoon()) << "after " << moment << " s of play";
    }
}

std::string SweepName(const testing::TestParamInfo<Sweep>& info) {
    constexpr std::array endings{"Quit", "Kill", "KillInBackground"};
    const Sweep& sweep = info.param;
    return fmt::format("Stage{}Seed{}{}", sweep.stage, sweep.seed,
                       endings.at(static_cast<std::size_t>(sweep.ending)));
}

/// Each island after the first on four seeds, with each ending.
std::vector<Sweep> LaterIslands() {
    std::vector<Sweep> sweeps;
    for (const int stage : {2, 3}) {
        for (const std::uint64_t seed : {1, 2, 7, 42}) {
            for (const Ending ending : {Ending::Quit, Ending::Kill, Ending::KillInBackground}) {
                sweeps.push_back({seed, ending, stage});
            }
        }
    }
    return sweeps;
}

INSTANTIATE_TEST_SUITE_P(FirstIsland, RestartGuide,
                         testing::Values(Sweep{1, Ending::Quit}, Sweep{1, Ending::Kill},
                                         Sweep{1, Ending::KillInBackground}, Sweep{2, Ending::Quit},
                                         Sweep{2, Ending::Kill},
                                         Sweep{2, Ending::KillInBackground}),
                         SweepName);
INSTANTIATE_TEST_SUITE_P(LaterIslands, RestartGuide, testing::ValuesIn(LaterIslands()), SweepName);

} // namespace
} // namespace testing_support
