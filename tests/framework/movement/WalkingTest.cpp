/*
 * Walks a character over navigation meshes built from simple shapes and checks its steering, its
 * paths and its return to the mesh. The fixture starts the scene, adds an island reaching 10 from
 * the origin, and fetches the modules. A test or the navigator sets a move direction on the
 * movement module, which moves and turns the body, while the keeper corrects it near the edge.
 * Frames have to run before most of this shows.
 */
#include "engine/navigation/NavMeshSurface.h"
#include "framework/movement/CharacterMovementModule.h"
#include "framework/movement/GraphNavigationAI.h"
#include "framework/movement/KeepOnNavmeshModule.h"
#include "framework/movement/NavmeshNavigator.h"
#include "support/PhysicsTest.h"

namespace Nerith::Core {
namespace {

constexpr auto walkingScene = R"(
- {name: World, components: {NavMeshSurface: }}
- name: Walker
  at: [-6, 0, 0]
  layer: NPC
  components:
    Rigidbody: {isUpright: true}
    CapsuleCollider: {radius: 0.35, height: 1.6, center: [0, 0.8, 0]}
    CharacterMovementModule: {rg: ., canMove: true, canRotate: true, groundLayer: Ground}
    NavmeshNavigator: {_moveable: .}
    KeepOnNavmeshModule: {_moveable: ., checkNavmeshDistance: 0.6, checkNavmeshRadius: 1}
)";

class WalkingTest : public testing_support::PhysicsTest {
protected:
    WalkingTest() {
        StartScene(walkingScene);
        AddIsland({}, 10);
        module = At<CharacterMovementModule>("Walker");
        navigator = At<NavmeshNavigator>("Walker");
    }

    bool WalkToTheEnd() {
        // The cap of 600 frames makes a path that never ends fail instead of hanging the test.
        for (int frame = 0; frame < 600 && navigator->pathIsRunning; ++frame) {
            Step();
        }
        return navigator->destinationReached;
    }

    Ref<CharacterMovementModule> module;
    Ref<NavmeshNavigator> navigator;
};

TEST_F(WalkingTest, SpeedsAreClampedAndOnlyChangesOfStateAreTold) {
    std::vector<float> speeds;
    module->onSpeedChanged.Add(this, [&](float speed) { speeds.push_back(speed); });
    module->SetSpeed(-3);
    module->SetSpeed(9);
    module->SetSpeed(9, 12);
    // -3 is raised to 0, 9 is cut to 5, and a limit of 12 lets 9 through.
    EXPECT_EQ(speeds, (std::vector<float>{0, 5, 9}));

    int changes = 0;
    module->onMovementStateChanged.Add(this, [&] { ++changes; });
    RunFor(1);
    module->SetMovementState(MovementState::running);
    module->SetMovementState(MovementState::running);
    EXPECT_EQ(module->GetMovementStopTime(), 0);
    module->SetMovementState(MovementState::stunned);
    EXPECT_EQ(module->GetMovementStopTime(), Time::Now());
    EXPECT_EQ(changes, 2);
}

TEST_F(WalkingTest, SteeringMovesAndTurnsTheBodyAndLettingGoLeavesItExactlyStill) {
    module->SetMoveDirection({0.5f, 7, 0});
    RunFor(1);
    // The height of 7 is dropped, and 0.5 of the speed 5 gives 2.5.
    EXPECT_EQ(module->rg->Velocity(), Vector3(2.5f, 0, 0));
    EXPECT_NEAR(NodeAt("Walker")->EulerAngles().y, 90, 0.1f);

    module->SetMoveDirection({});
    RunFor(0.1f);
    const Matrix4 rest = NodeAt("Walker")->WorldMatrix();
    RunFor(1);
    EXPECT_EQ(NodeAt("Walker")->WorldMatrix(), rest);

    module->LookAtUpdate(module->GetPosition() + Vector3(0, 3, 5));
    // One call turns by 15 degrees, from 90 towards the 0 of a point along z; the point's height
    // does not tilt the body's yaw.
    EXPECT_NEAR(NodeAt("Walker")->EulerAngles().y, 75, 0.1f);
}

TEST_F(WalkingTest, MovementCanFollowTheTiltOfTheGround) {
    AddBox("Ground", {-6, 0.2f, 0}, {4, 0.2f, 4})->GetNode()->SetEulerAngles({0, 0, 30});
    module->useGroundNormalForMovement = true;
    module->SetMoveDirection(axis::right);
    // The ground is examined before the velocity that depends on its normal; a slope of 30 degrees
    // leaves 5 * cos 30 = 4.33 along x.
    module->CheckGround();
    EXPECT_NEAR(module->GetDesiredVelocity().x, 5 * std::cos(30 * degreesToRadians), 0.01f);
}

TEST_F(WalkingTest, WalksRoundABuildingAndStaysArrivedUntilToldSomethingNew) {
    AddBox("Obstacle", {0, 1, 0}, {4, 2, 6});
    const Vector3 goal{6, 0, 0};
    EXPECT_EQ(navigator->GetCurrentPathDistance(), -infinity);
    ASSERT_TRUE(navigator->SetDestination(goal, 1));
    // The straight way is 12. Round the box's corners with 0.35 to spare it is 4.95 + 4.7 + 4.95 =
    // 14.6.
    EXPECT_NEAR(navigator->GetCurrentPathDistance(), 14.6f, 0.6f);
    ASSERT_TRUE(WalkToTheEnd());
    EXPECT_LT(glm::distance(module->GetPosition(), goal), 0.5f);
    EXPECT_EQ(module->MoveDirection(), Vector3());

    module->SetPosition({-6, 0, 0});
    navigator->StopPath();
    // Asking for the goal already reached is answered with true and starts no path, even though
    // the body was put elsewhere.
    EXPECT_TRUE(navigator->SetDestination(goal, 1));
    EXPECT_FALSE(navigator->pathIsRunning);

    ASSERT_TRUE(navigator->SetDestination(module->GetPosition()));
    Step();
    EXPECT_TRUE(navigator->destinationReached);
}

TEST_F(WalkingTest, SlowsOnTheLastLegUnlessItIsAvoiding) {
    // The body is held in place, so the distance left stays as given and the direction's length
    // shows the pace.
    module->canMove = false;
    for (const auto& [distance, avoids, pace] :
         {std::tuple(0.8f, false, 0.64f), std::tuple(0.4f, false, 0.18f),
          std::tuple(0.8f, true, 1.0f)}) {
        navigator->enableAvoidance = avoids;
        navigator->SetDestination(module->GetPosition() + axis::right * distance, 0, 0.1f);
        Step();
        EXPECT_NEAR(glm::length(module->MoveDirection()), pace, 0.01f);
    }
}

TEST_F(WalkingTest, APartialPathEndsAsReachedAndARepathFindsANewBridge) {
    AddIsland({25, 0, 0}, 10);
    const Vector3 overseas{20, 0, 0};
    EXPECT_FALSE(navigator->IsDestinationReachable(overseas, 1));
    ASSERT_TRUE(navigator->SetDestination(overseas, 1));
    // The gap from x = 10 to 15 cuts the path short, and its end on this side counts as the
    // destination.
    EXPECT_TRUE(WalkToTheEnd());
    EXPECT_LT(module->GetPosition().x, 10);

    module->SetPosition({});
    navigator->repathDelay = 0.5f;
    // A goal one unit further on is new to the navigator; the one already reached would start no
    // path. It is asked for before the bridge exists, so it takes a repath to lead across.
    navigator->SetDestination(overseas + axis::right, 1);
    // The bridge covers x from 9 to 16, overlapping both shores.
    AddBox("Ground", {12.5f, -0.2f, 0}, {7, 0.5f, 2});
    At<NavMeshSurface>("World")->Rebuild();
    EXPECT_TRUE(WalkToTheEnd());
    EXPECT_GT(module->GetPosition().x, 20);
}

TEST_F(WalkingTest, WithNoMeshARepathKeepsThePathAndANewRequestStopsIt) {
    EXPECT_FALSE(navigator->SetDestination({15, 0, 0}, 2));

    navigator->repathDelay = 0.1f;
    ASSERT_TRUE(navigator->SetDestination({6, 0, 0}));
    // An empty mask leaves no mesh to search, so the repaths in the next half second find nothing
    // and the old path stays.
    navigator->NavMeshMask = 0;
    RunFor(0.5f);
    EXPECT_TRUE(navigator->pathIsRunning);

    EXPECT_FALSE(navigator->IsDestinationReachable({}));
    EXPECT_FALSE(navigator->SetDestination({}));
    EXPECT_FALSE(navigator->pathIsRunning);
    EXPECT_EQ(module->MoveDirection(), Vector3());
}

TEST_F(WalkingTest, AStrayBodyIsPutBackOnlyOnceItRuns) {
    At<KeepOnNavmeshModule>("Walker")->keepOnNavmesh =
        KeepOnNavmeshModule::KeepOnNavmeshMode::onlyWhenMoving;
    // There is no ground at x = 13, so gravity would pull the body down.
    module->rg->SetUseGravity(false);
    module->SetPosition({13, 0, 0});
    RunFor(0.1f);
    EXPECT_EQ(module->GetPosition().x, 13);

    module->SetMovementState(MovementState::running);
    RunFor(0.1f);
    EXPECT_NEAR(module->GetPosition().x, 9.5f, 0.3f);
}

TEST_F(WalkingTest, SteeringBendsAlongTheShoreAndStopsWithNoMeshAhead) {
    const Ref<KeepOnNavmeshModule> keeper = At<KeepOnNavmeshModule>("Walker");
    keeper->sampleMoveDirectionOnNavmesh = true;
    module->SetPosition({9.3f, 0, 0});
    module->SetMoveDirection({0.4f, 0, 0.3f});
    Step();
    // The direction bends but keeps its length: (0.4, 0.3) measures 0.5, and z grows as the shore
    // stops x.
    EXPECT_NEAR(glm::length(module->MoveDirection()), 0.5f, 1e-3f);
    EXPECT_GT(module->MoveDirection().z, 0.35f);

    // A point 20 ahead of x = 9.3 is off the island, so steering is stopped.
    keeper->checkNavmeshDistance = 20;
    Step();
    EXPECT_EQ(module->MoveDirection(), Vector3());
}

TEST_F(WalkingTest, TheGraphAgentAnswersFalseUntilItArrives) {
    AddBox("Obstacle", {3, 1, 0}, {1, 2, 4});
    AddIsland({25, 0, 0}, 5);
    const auto agent = AddNode("NPC", {6, 0, 0})->AddComponent<GraphNavigationAI>();
    EXPECT_TRUE(agent->IsDestinationReachable({-12, 0, 0}));
    EXPECT_FALSE(agent->IsDestinationReachable({25, 0, 0}));

    int frames = 0;
    // The agent is asked anew each frame and moves on in between; true means it has arrived.
    for (; !agent->SetDestinationUpdate({}) && frames < 600; ++frames) {
        Step();
    }
    EXPECT_NEAR(frames, 170, 20);
    EXPECT_LT(glm::length(agent->Position()), 0.03f);
    // A goal 0.000005 away counts as the same place, while one a unit away starts a new journey.
    EXPECT_TRUE(agent->SetDestinationUpdate({5e-6f, 0, 0}));
    EXPECT_FALSE(agent->SetDestinationUpdate({1, 0, 0}));
}

} // namespace
} // namespace Nerith::Core
