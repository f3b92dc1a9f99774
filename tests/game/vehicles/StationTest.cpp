/*
 * Plays arrivals and departures at a station, once for each kind of transport in the parameter
 * list. The fixture writes two small stages, the first with the station under test and the second
 * without one, then starts the game and waits until stage 1 is running. Departure tests upgrade
 * the station to open its zone, then board by placing the player there or by letting an autoplayer
 * walk. Boarding hides the player, the vehicle leaves and stage 2 loads.
 */
#include "fixtures/GameTest.h"
#include "framework/registry/DiNodeExternal.h"
#include "framework/screens/UIManager.h"
#include "framework/stages/ILevelLoader.h"
#include "framework/user/User.h"
#include "framework/user/UserSession.h"
#include "game/buildings/stations/Terminus.h"
#include "game/characters/player/PlayerBehaviour.h"
#include "game/progression/levels/UpgradesLevelService.h"
#include "game/screens/upgrades/UIUpgradesCards.h"

namespace testing_support {
namespace {

using namespace game;

// One kind of station. The kind completes the template name, as in stations/river_arrival, while
// vehicle and landing are node paths below the station.
struct Line {
    std::string kind;
    std::string vehicle;
    std::string landing;
    // The player must still be hidden 0.3 s before this and shown 0.7 s after it; for the railway,
    // at 1.7 s and 2.7 s.
    float arrivalSeconds = 0;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter.
void PrintTo(const Line& line, std::ostream* out) {
    *out << line.kind;
}

class Stations : public GameTest, public testing::WithParamInterface<Line> {
protected:
    /// Plays a first stage that has only this station, and is followed by an empty one.
    void StartWith(std::string_view role) {
        // Used as a format string, so literal braces are doubled and the single bare pair takes
        // showPlayerAtStart. Being a runtime string, it has to go through fmt::runtime.
        const std::string land = R"(
- template: stage/common
  components: {{World: {{showPlayerAtStart: {}}}}}
  set: {{Spawn/Node.at: [0, 0, 7]}}
  children:
    - name: Island
      template: stage/island
      components: {{LevelChunk: {{isUnlocked: true}}}}
      set: {{Land/Island.outline: "-12,-5 10,-5 10,12 -12,12"}}
      children: [{{name: Green, under: Spawns, at: [0, 0, 9]}}]
)";
        // The four leading spaces matter: appended to the text above, this line becomes a sibling
        // of Island in the children list.
        const std::string station = fmt::format(
            "    - {{name: Station, template: stations/{}_{}}}\n", GetParam().kind, role);
        // On arrival the player starts hidden, because the vehicle is to bring them in.
        Provide("scenes/stages/pinewood-shoals.yaml",
                fmt::format(fmt::runtime(land), role != "arrival") + station);
        Provide("scenes/stages/copper-harbour.yaml", fmt::format(fmt::runtime(land), true));

        Start();
        AwaitStage(1);
    }

    void AwaitStage(int id) {
        const auto isRunning = [id] {
            // The player is checked first, as there may be none while stages change.
            return PlayerBehaviour::Get() &&
                   DiNodeExternal::Get<ILevelInfo>()->currentStageID() == id &&
                   User::GetSession()->IsRunning();
        };
        // A failed assertion here leaves this helper only; the calling test carries on.
        ASSERT_TRUE(RunUntil(isRunning, 15));
    }

    // Looks the node up afresh at each call, so it also works after a restart has replaced the
    // stage.
    static Ref<Node> Part(std::string_view path) {
        return NodeAt("World/Station")->FindChild(path);
    }

    static bool PlayerIsShown() { return PlayerBehaviour::Get()->GetNode()->IsActive(); }
};

TEST_P(Stations, BringThePlayerInOnlyOnTheFirstVisit) {
    StartWith("arrival");
    RunFor(GetParam().arrivalSeconds - 0.3f);
    EXPECT_FALSE(PlayerIsShown());

    RunFor(1);
    const Vector3 landing = Part(GetParam().landing)->Position();
    // Kept as a plain position to compare with the vehicle of the restarted stage.
    const Vector3 berth = Part(GetParam().vehicle)->Position();
    EXPECT_TRUE(PlayerIsShown());
    EXPECT_LT(glm::distance(PlayerBehaviour::Get()->Position(), landing), 0.1f);

    Restart();
    AwaitStage(1);
    // Two steps are far less than an arrival takes, so a replayed arrival would still have the
    // player hidden.
    Step(2);
    EXPECT_TRUE(PlayerIsShown());
    // Green lies at z = 9 and the default spawn at z = 7, which tells the saved place from a fresh
    // start.
    EXPECT_NEAR(PlayerBehaviour::Get()->Position().z, 9, 0.1f) << "where the save put them";
    EXPECT_LT(glm::distance(Part(GetParam().vehicle)->Position(), berth), 0.01f);
}

TEST_P(Stations, TakeThePlayerToTheNextStageEvenThroughAPause) {
    StartWith("departure");
    const Ref<Terminus> station = At<Terminus>("World/Station");
    EXPECT_FALSE(station->GetNode()->FindDescendant("Zone")->IsActive());

    station->Upgrade();
    RunFor(1);
    const Ref<Node> vehicle = Part(GetParam().vehicle);
    const Vector3 berth = vehicle->Position();
    // Standing in the open zone is enough to board; no input is needed.
    PlayerBehaviour::Get()->GetNode()->SetPosition(station->OpenDepartureZone()->Position());
    ASSERT_TRUE(RunUntil([] { return !PlayerIsShown(); }, 1));

    // Boarding may already have stopped the session, and then there is no running game to pause.
    if (User::GetSession()->IsRunning()) {
        User::GetSession()->PauseGame();
        RunFor(2);
        User::GetSession()->ResumeGame();
    }
    EXPECT_TRUE(RunUntil([&] { return glm::distance(vehicle->Position(), berth) > 5; }, 5));
    AwaitStage(2);
    // The reference turns false once its object is destroyed, which shows that the first stage was
    // unloaded.
    EXPECT_FALSE(station);
}

TEST_P(Stations, CanBeWalkedToAndLeftFromByTouchAlone) {
    StartWith("departure");
    At<Terminus>("World/Station")->Upgrade();
    // Run throws when a command fails, so reaching stage 2 is the whole check.
    EXPECT_NO_THROW(Run("autoplay stage 2"));
}

TEST_P(Stations, AreNotLeftByAnAutoplayerToldToStay) {
    StartWith("departure");
    const Ref<Terminus> station = At<Terminus>("World/Station");
    station->Upgrade();
    EXPECT_NO_THROW(Run("autoplay seconds 20 staying"));
    // The station is tested first because its reference would be empty if the stage had been left.
    EXPECT_TRUE(station && station->OpenDepartureZone());
    EXPECT_TRUE(PlayerIsShown());
}

TEST_P(Stations, DoNotHideThatAnAutoplayerToldToStayIsStuck) {
    StartWith("departure");
    At<Terminus>("World/Station")->Upgrade();
    Run("autoplay seconds 5 staying");
    // With input off the autoplayer can't move, and staying must not pass for an excuse to stand
    // still.
    User::GetInput()->inputEnabled = false;
    EXPECT_THROW(Run("autoplay seconds 400 staying"), std::runtime_error);
}

TEST_P(Stations, ShowInTheReportWhichStageEachMeasuredFrameWasOf) {
    StartWith("departure");
    At<Terminus>("World/Station")->Upgrade();
    // The last wait gives stage 2 some frames to be measured.
    Run("measure\nautoplay stage 2\nwait 1");

    const Value measured = Sim().report.ToValue()["measured"];
    const auto stages = measured["stages"].Items();
    ASSERT_EQ(stages.size(), 2);
    EXPECT_EQ(stages[0]["stageId"].AsInt(), 1);
    EXPECT_EQ(stages[1]["stageId"].AsInt(), 2);
    // Equal sums mean that no measured frame was dropped or counted under both stages.
    EXPECT_EQ(stages[0]["frames"].AsInt() + stages[1]["frames"].AsInt(),
              measured["frames"].AsInt());
}

// Cards offered once the player has boarded would be taken away unpicked with the stage.
TEST_P(Stations, OfferNoCardsOfALevelUpReachedOnBoard) {
    StartWith("departure");
    const Ref<Terminus> station = At<Terminus>("World/Station");
    station->Upgrade();
    RunFor(1);
    PlayerBehaviour::Get()->GetNode()->SetPosition(station->OpenDepartureZone()->Position());
    ASSERT_TRUE(RunUntil([] { return !PlayerIsShown(); }, 1));

    // The level is reached after boarding but before the next stage is up.
    UpgradesLevelService::Get()->LevelUp();
    const auto areCardsShown = [] {
        const Ref<UIUpgradesCards> cards = UIManager::GetModule<UIUpgradesCards>();
        return cards && cards->IsShown();
    };
    const auto isNextStageUp = [] {
        return DiNodeExternal::Get<ILevelInfo>()->currentStageID() == 2 &&
               User::GetSession()->IsRunning();
    };
    // Stops at whichever comes first. Waiting for the stage alone would miss cards that were shown
    // and then removed.
    ASSERT_TRUE(RunUntil([&] { return areCardsShown() || isNextStageUp(); }, 15));
    EXPECT_FALSE(areCardsShown()) << "the cards came over the departure";
}

INSTANTIATE_TEST_SUITE_P(EveryKind, Stations,
                         testing::Values(Line{"railway", "Line/Train", "Door", 2},
                                         Line{"river", "Quay/Ship", "Quay/Landing", 3},
                                         Line{"airship", "View/Airship", "Door", 4}));

} // namespace
} // namespace testing_support
