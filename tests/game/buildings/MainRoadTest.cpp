/*
 * Plays the building stage through its save cycle: buildings are upgraded or paid for, the opening
 * sequence reacts a little later, and a restart has to bring the same state back. The fixture
 * starts the game and waits for the player; its helpers move the player, build in order and
 * collect the save. The last test uses a small scene of its own, with twelve huts feeding one step
 * of the sequence.
 */
#include "engine/navigation/NavMesh.h"
#include "engine/platform/Preferences.h"
#include "fixtures/GameTest.h"
#include "framework/camera/CameraHandler.h"
#include "framework/config/Settings.h"
#include "framework/user/User.h"
#include "game/buildings/Building.h"
#include "game/characters/player/PlayerBehaviour.h"
#include "game/guidance/CameraGuideHelper.h"
#include "game/resources/ResourceData.h"
#include "game/resources/ResourcesCargo.h"
#include "game/resources/intakes/ResourcesCollector.h"
#include "game/resources/producers/ResourceCrafter.h"
#include "game/stage/OpenBuildingsSequenceController.h"
#include "game/stage/World.h"

namespace testing_support {
namespace {

using namespace game;

/// The buildings' gallery, entered as a stage so that it is saved.
class MainRoad : public GameTest {
protected:
    MainRoad() {
        Provide("assets/Stages.yaml",
                "{type: StagesDatabase, stagesPacks: [{stageData: [gallery/buildings]}]}");
        Start();
        AwaitStage();
    }

    // ASSERT_TRUE returns from the enclosing function, which a constructor does not allow, so the
    // wait needs this void helper. A failed wait ends only the helper, not the test.
    void AwaitStage() {
        ASSERT_TRUE(RunUntil([] { return static_cast<bool>(PlayerBehaviour::Get()); }, 30));

        // Nobody is there to pick a card.
        Settings::GetSettings()->disableLvlup = true;
    }

    void Reload() {
        Restart();
        AwaitStage();
    }

    static Ref<PlayerBuilder> Body() { return PlayerBehaviour::Get()->host; }
    static int Level(std::string_view path) { return At<Building>(path)->buildingLevel(); }

    // Looks among inactive nodes too, so a pile can be counted while its part of the building is
    // hidden.
    static int Stock(std::string_view path) {
        return NodeAt(path)
            ->FindInChildren<ResourcesCargo>(Search::IncludeInactive)
            ->GetOccupiedSlotsCount();
    }

    void StandAt(std::string_view path, double seconds) {
        Body()->movementModule->SetPosition(NodeAt(path)->Position());
        RunFor(seconds);
    }

    /// Leaves time for the step that follows to be applied.
    void Build(std::initializer_list<std::string_view> paths) {
        for (const std::string_view path : paths) {
            At<Building>(path)->Upgrade();
            RunFor(2.5);
        }
    }

    /// Every entry of the stage's save but the player's, who comes back at a spawn point.
    static std::map<std::string, std::string> Saved() {
        World::actualWorld->saveResolver->SaveData();

        std::map<std::string, std::string> entries;
        for (const auto& entry : World::actualWorld->saveResolver->currentSave->saveDatas) {
            entries[entry.key] = entry.data;
        }
        entries.erase("Player");
        return entries;
    }
};

TEST_F(MainRoad, PayingGrowsTheScaffoldingAndBuildsAndOpensTheNextRuins) {
    const Ref<Node> scaffolding = NodeAt("$Lumberjacks")->FindDescendant("Scaffolding");
    EXPECT_FALSE(NodeAt("$House/View")->IsActive());

    // With 8 taken away the purse runs dry partway through the price, which leaves the scaffolding
    // between two stages.
    User::GetData()->RemoveMoneys(8);
    StandAt("$Lumberjacks/Intake", 2);
    EXPECT_TRUE(scaffolding->FindChild("Repair2")->IsActive());
    EXPECT_FALSE(scaffolding->FindChild("Repair3")->IsActive());

    // The player is still on the intake, so the returned coins are enough to finish the payment.
    User::GetData()->AddMoneys(8);
    RunFor(2.5);
    EXPECT_EQ(Level("$Lumberjacks"), 0);
    EXPECT_FALSE(scaffolding->IsActive());
    EXPECT_EQ(NodeAt("$Lumberjacks/View/Graphic")->LocalScale(), Vector3(1));
    EXPECT_TRUE(At<Building>("$House")->IsOpenForPayment());
    EXPECT_FALSE(At<Building>("$ForSale_2")->IsOpenForPayment());
}

TEST_F(MainRoad, BuyingAnIslandOpensAWayOverItsBridge) {
    const auto canCross = [] {
        return NavMesh::IsReachable(NodeAt("$West")->Position(), NodeAt("$Landing")->Position());
    };
    Build({"$Lumberjacks", "$House"});
    EXPECT_FALSE(NodeAt("$Island_2/Land")->IsActive());

    Build({"$Sawmill"});
    EXPECT_TRUE(NodeAt("$Island_2/Land")->IsActive());
    EXPECT_FALSE(canCross());

    Build({"$ForSale_2"});
    EXPECT_TRUE(canCross());

    // Reload returns as soon as the player exists, so the bridge must be walkable by then without
    // more time to run.
    Reload();
    EXPECT_TRUE(canCross()) << "from the first frame";
}

TEST_F(MainRoad, SavingStraightAfterLoadingChangesNothing) {
    Build({"$Lumberjacks", "$House", "$Sawmill", "$ForSale_2", "$SteelWorks"});
    RunFor(4);
    Body()->resourceHolder()->AddLogsDebug(ResourceData::Named("Steel"), 3);
    StandAt("$Market/Intake", 1);
    // The player leaves the market before the logs are added, so they stay in hand. The save then
    // covers a partly paid building as well as a carried load.
    StandAt("$Landing", 0.2);
    Body()->resourceHolder()->AddLogsDebug(ResourceData::Named("Log"), 2);

    const auto before = Saved();
    const int reportedBuilds = Preferences::GetInt("Event Level");
    // The second launch starts from what the first one saved, so a change that needs a full round
    // trip to appear is seen too. The carried logs are checked apart because Saved drops the
    // player's entry.
    for (int launch = 0; launch < 2; ++launch) {
        Reload();
        EXPECT_EQ(Saved(), before);
        EXPECT_EQ(Body()->resourceHolder()->GetResourceCount(), 2);
    }

    RunFor(4);
    EXPECT_EQ(Preferences::GetInt("Event Level"), reportedBuilds);
    EXPECT_FLOAT_EQ(At<Building>("$Market")->buildingCollector->GetRequirmentsProgress(), 0.75f);
    EXPECT_FALSE(Logged("Load object"));
}

TEST_F(MainRoad, QuittingBeforeAStepIsAppliedLosesNothing) {
    // Unlike Build, this leaves no time before the restart, so the step that opens the next
    // building is still pending.
    At<Building>("$Lumberjacks")->Upgrade();
    Reload();
    RunFor(5);

    EXPECT_TRUE(At<Building>("$House")->IsOpenForPayment());
    EXPECT_TRUE(User::GetInput()->inputEnabled);
}

TEST_F(MainRoad, DamagedEntriesBuildAndOpenNothing) {
    const auto sequence = At<OpenBuildingsSequenceController>("$Sequence");
    EXPECT_THROW(sequence->Load(R"({"level":-1})"), DataError);
    EXPECT_THROW(sequence->Load(R"({"level":4})"), DataError);
    EXPECT_THROW(At<Building>("$House")->Load(R"({"level":2000000000})"), DataError);

    // A missing level means unbuilt, which differs from level 0, the level of a building once it
    // is built.
    At<Building>("$House")->Load("{}");
    EXPECT_EQ(Level("$House"), Building::unbuilt);
}

TEST_F(MainRoad, TheSawmillMakesTwoPlanksOfALogAndKeepsThoseOnTheWay) {
    Build({"$Sawmill"});
    At<ResourceCrafter>("$Sawmill")->Input()->GenerateResources(ResourceData::Named("Log"), 3);
    RunFor(2);
    Reload();
    RunFor(8);

    EXPECT_EQ(Stock("$Sawmill/Input"), 0);
    EXPECT_EQ(Stock("$Sawmill/Planks"), 6);
}

TEST_F(MainRoad, TheSteelWorksDeliversABatchPieceByPiece) {
    Build({"$Lumberjacks", "$House", "$Sawmill", "$ForSale_2"});
    At<Building>("$SteelWorks")->Upgrade();

    // The waits add up: 2.4 s gives nothing, 2.7 s one piece, 3.7 s two, and at 5.7 s it is still
    // two, the whole batch.
    for (const auto& [seconds, pieces] : {std::pair(2.4, 0), {0.3, 1}, {1.0, 2}, {2.0, 2}}) {
        RunFor(seconds);
        EXPECT_EQ(Stock("$SteelWorks/Steel"), pieces);
    }
}

TEST_F(MainRoad, TheGuideCameraAlwaysGivesControlBack) {
    RunFor(2);
    const Ref<Node> camera = CameraHandler::MainCamera()->GetNode();
    const Vector3 home = camera->Position();

    CameraGuideHelper::FocusOnBuilding(std::vector<Ref<Building>>{});
    EXPECT_TRUE(User::GetInput()->inputEnabled);

    // The camera is away at 1.5 s and home again by 3.2 s. Input is off while it is away even
    // though the camera lock is not set, so the two are checked apart.
    CameraGuideHelper::FocusOnTarget(NodeAt("$West"), false, 2);
    RunFor(1.5);
    EXPECT_FALSE(CameraGuideHelper::isCameraLocked());
    EXPECT_FALSE(User::GetInput()->inputEnabled);
    EXPECT_GT(glm::distance(camera->Position(), home), 10);

    RunFor(1.7);
    EXPECT_TRUE(User::GetInput()->inputEnabled);
    EXPECT_LT(glm::distance(camera->Position(), home), 0.1f);

    // The scene goes away while the tour is running, so control must come back without the tour
    // reaching its end.
    CameraGuideHelper::ChainFocus({NodeAt("$West")});
    Scenes::Load("gallery/buildings");
    RunFor(1.5);
    EXPECT_FALSE(CameraGuideHelper::isCameraLocked());
    EXPECT_TRUE(User::GetInput()->inputEnabled);
}

using UnlockSteps = GameTest;

TEST_F(UnlockSteps, TwelveSharesMakeAWholeAndAReplayBuildsNothingTwice) {
    std::string huts;
    std::string counted;
    // Each hut is worth a twelfth of the step, a share that binary fractions cannot hold exactly,
    // so a plain sum may miss 1. The gift must stay unbuilt through eleven upgrades and be built
    // by the twelfth.
    for (int hut = 0; hut < 12; ++hut) {
        huts += fmt::format("    - {{name: Hut{}, components: {{Building: }}}}\n", hut);
        counted += fmt::format("$Hut{}, ", hut);
    }
    StartScene(fmt::format(R"(
- template: stage/common
  children:
    - {{name: Gift, components: {{Building: }}}}
    - name: Sequence
      components:
        OpenBuildingsSequenceController:
          requriments:
            - buildingsToUpgrade: [{}]
              enableBuilding: [{{building: $Gift, enableType: EnableAndUpgrade}}]
{})",
                           counted, huts));
    Step();
    for (int hut = 0; hut < 12; ++hut) {
        EXPECT_FALSE(At<Building>("$Gift")->IsBuilt());
        At<Building>(fmt::format("$Hut{}", hut))->Upgrade();
    }
    EXPECT_EQ(At<Building>("$Gift")->buildingLevel(), 0);

    Restart();
    // The gift is restored as built before the sequence replays its finished step, whose
    // EnableAndUpgrade must then not raise it from 0 to 1.
    At<Building>("$Gift")->Load(R"({"level":0})");
    At<OpenBuildingsSequenceController>("$Sequence")->Load(R"({"level":1,"progress":1})");
    EXPECT_EQ(At<Building>("$Gift")->buildingLevel(), 0);
}

} // namespace
} // namespace testing_support
