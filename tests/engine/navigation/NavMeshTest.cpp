/*
 * Builds a navigation mesh over box and island colliders and asks it for paths and nearest places.
 * The fixture gives a World node with the surface and one island around the origin. A first Step
 * lets the mesh be made from the whole scene; later changes to colliders are announced with
 * Rebuild and come in tile by tile over the following frames, which Settle waits for. Obstacle
 * components announce their own changes.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavMeshVolume.h"
#include "engine/navigation/PathAgent.h"
#include "support/PhysicsTest.h"

namespace engine {
namespace {

constexpr Vector3 westShore{-6, 0, 0};
constexpr Vector3 eastShore{6, 0, 0};

class NavMeshTest : public testing_support::PhysicsTest {
protected:
    NavMeshTest() {
        StartScene("[{name: World, components: {NavMeshSurface: }}]");
        AddIsland({}, 10);
    }

    // Gives the number of frames the rebuild took; 100 means that it was given up waiting for.
    int Settle() {
        int frames = 0;
        for (; NavMesh::IsRebuilding() && frames < 100; ++frames) {
            Step();
        }
        return frames;
    }
};

TEST_F(NavMeshTest, PathsOverOpenGroundAreStraightAndLieOnIt) {
    Random random(3);
    for (int trial = 0; trial < 200; ++trial) {
        const Vector3 from = Horizontal(random.InsideUnitSphere()) * 9.0f;
        // The first trial goes nowhere and must still give two corners.
        const Vector3 to = trial == 0 ? from : Horizontal(random.InsideUnitSphere()) * 9.0f;
        const NavMeshPath path = NavMesh::CalculatePath(from, to);
        ASSERT_EQ(path.status, PathStatus::Complete);
        ASSERT_EQ(path.corners.size(), 2U);
        ASSERT_LT(glm::distance(path.corners.back(), to), 0.03f);
    }
}

TEST_F(NavMeshTest, ABridgeTurnsAPartialPathIntoACompleteOne) {
    const Vector3 farIsland{25, 0, 3};
    AddIsland({25, 0, 0}, 10);
    Step();
    const NavMeshPath before = NavMesh::CalculatePath({}, farIsland);
    EXPECT_EQ(before.status, PathStatus::Partial);
    // The path ends where the mesh does, about 0.5 short of the ground's edge at 10.
    EXPECT_NEAR(glm::length(before.corners.back()), 9.5f, 0.3f);

    // The bridge reaches from 9 to 16 and so overlaps both islands, which end at 10 and begin at
    // 15.
    AddBox("Ground", {12.5f, 0, 0}, {7, 0.2f, 2});
    At<NavMeshSurface>("World")->Rebuild();
    // Rebuild only starts the work; until frames have passed, the old mesh answers.
    EXPECT_FALSE(NavMesh::IsReachable({}, farIsland));
    EXPECT_EQ(Settle(), 6 * 7) << "seven frames for each tile that the bridge is near";

    const NavMeshPath after = NavMesh::CalculatePath({}, farIsland);
    EXPECT_EQ(after.status, PathStatus::Complete);
    for (const Vector3& corner : after.corners) {
        // The bridge's top is at 0.1, half its thickness; the mesh may miss the ground by that
        // step and hardly more.
        EXPECT_NEAR(Physics::Raycast({corner + axis::up, -axis::up})->point.y, corner.y, 0.101f);
    }
}

// A wall goes up across the island. While its tiles are made, over many frames, the old ones stay
// until each new one is in place, so a path across is whole in every frame, and an agent sent
// across in the middle of it gets there, round the wall once it is in the mesh.
TEST_F(NavMeshTest, PathsStayWholeWhileTheTilesAroundAWallAreMade) {
    Step();
    const Ref<PathAgent> agent = AddNode("Default", westShore)->AddComponent<PathAgent>();
    const Vector3 wallSize{1, 2, 12};
    AddBox("Obstacle", {0, 1, 0}, wallSize);
    At<NavMeshSurface>("World")->Rebuild();

    int frames = 0;
    for (; NavMesh::IsRebuilding() && frames < 200; ++frames) {
        const NavMeshPath path = NavMesh::CalculatePath(westShore, eastShore);
        ASSERT_EQ(path.status, PathStatus::Complete) << "in frame " << frames;
        ASSERT_LT(glm::distance(path.corners.back(), eastShore), 0.03f) << "in frame " << frames;
        // Sent off while tiles are still being made, the agent may start on a path through the
        // wall and has to get a new one on its way.
        if (frames == 2) {
            agent->destination = eastShore;
            agent->SearchPath();
        }
        Step();
    }
    EXPECT_GT(frames, 10) << "the tiles are made over many frames";

    const NavMeshPath round = NavMesh::CalculatePath(westShore, eastShore);
    ASSERT_EQ(round.status, PathStatus::Complete);
    // A straight path has two corners, so more of them mean a way round.
    EXPECT_GT(round.corners.size(), 2U);
    for (const Vector3& corner : round.corners) {
        EXPECT_FALSE(std::abs(corner.x) < wallSize.x / 2 && std::abs(corner.z) < wallSize.z / 2);
    }
    for (int frame = 0; frame < 600 && !agent->HasReachedEndOfPath(); ++frame) {
        Step();
    }
    EXPECT_TRUE(agent->HasReachedEndOfPath());
    EXPECT_LT(glm::distance(agent->FeetPosition(), eastShore), 0.1f);
}

// A post goes up where four tiles meet, and comes down again while the first of them is half made,
// from the ground with the post on it: that tile is made again, and no hole is left.
TEST_F(NavMeshTest, ATileChangedWhileItIsMadeIsMadeAgain) {
    Step();
    const Ref<BoxCollider> post = AddBox("Obstacle", {0, 1, 0}, {1, 2, 1});
    At<NavMeshSurface>("World")->Rebuild();
    // Fewer than the seven frames that a tile takes, so the first tile is still under way.
    Step(3);
    ASSERT_TRUE(NavMesh::IsRebuilding());

    post->GetNode()->SetActive(false);
    At<NavMeshSurface>("World")->Rebuild();
    Settle();
    // One place in each of the four tiles, all within the half unit that the post covered.
    for (const Vector3& place : {Vector3(-0.3f, 0, -0.3f), Vector3(0.3f, 0, -0.3f),
                                 Vector3(-0.3f, 0, 0.3f), Vector3(0.3f, 0, 0.3f)}) {
        EXPECT_TRUE(NavMesh::SamplePosition(place, 0.05f)) << place.x << ", " << place.z;
    }
    for (const Vector3& corner : NavMesh::CalculatePath(westShore, eastShore).corners) {
        EXPECT_NEAR(corner.z, 0, 0.03f);
    }
}

TEST_F(NavMeshTest, AnEarlyQueryDoesNotFreezeAHalfMadeScene) {
    const Vector3 farIsland{25, 0, 3};
    AddIsland({25, 0, 0}, 10);
    // This asks before the first step, while the scene is still being put together. The bridge
    // then comes without a Rebuild, and the mesh must have it all the same.
    EXPECT_FALSE(NavMesh::IsReachable({}, farIsland));

    AddBox("Ground", {12.5f, 0, 0}, {7, 0.2f, 2});
    Step();
    EXPECT_TRUE(NavMesh::IsReachable({}, farIsland));
}

TEST_F(NavMeshTest, BuildingsLeaveNoMeshInsideOrOnTop) {
    AddBox("Obstacle", {0, 1.5f, 0}, {4, 3, 4});
    for (const float height : {0.0f, 3.0f}) {
        // Starting at x 0.5 makes the east side the nearest: the wall is at 2 and the mesh keeps
        // about 0.45 from it. The start at height 3 must come down to the ground, not settle on
        // the roof.
        const Vector3 placed = NavMesh::SamplePosition({0.5f, height, 0}, infinity).value();
        EXPECT_NEAR(placed.x, 2.45f, 0.15f);
        EXPECT_NEAR(placed.y, 0, 0.03f);
    }
    EXPECT_FALSE(NavMesh::SamplePosition({}, 2));
    EXPECT_GT(NavMesh::CalculatePath(westShore, eastShore).corners.size(), 2U);
}

TEST_F(NavMeshTest, ObstaclesCarveAsTheyComeMoveAndGo) {
    Step();
    // No Rebuild is called here: Settle returns at once unless the obstacle itself has set one
    // off.
    const Ref<NavMeshObstacle> tree = AddNode("Default", {})->AddComponent<NavMeshObstacle>();
    Settle();
    EXPECT_FALSE(NavMesh::SamplePosition({}, 0.7f));

    tree->GetNode()->SetPosition(eastShore);
    Settle();
    EXPECT_TRUE(NavMesh::SamplePosition({}, 0.1f));
    EXPECT_FALSE(NavMesh::SamplePosition(eastShore, 0.7f));

    tree->SetEnabled(false);
    Settle();
    EXPECT_TRUE(NavMesh::SamplePosition(eastShore, 0.1f));
}

TEST_F(NavMeshTest, MasksLeaveAreasOut) {
    // The area is 2 wide and longer than the island, so it parts west from east. Mask 0b01 leaves
    // it out, and 0b10 leaves nothing else, which makes its west side at x -1 the nearest place.
    AddNode("Default", {})->AddComponent<NavMeshArea>()->SetSize({2, 1, 30});
    EXPECT_TRUE(NavMesh::IsReachable(westShore, eastShore));
    EXPECT_FALSE(NavMesh::IsReachable(westShore, eastShore, 0b01));
    EXPECT_NEAR(NavMesh::SamplePosition(westShore, infinity, 0b10)->x, -1, 0.15f);
    EXPECT_FALSE(NavMesh::SamplePosition({}, infinity, 0));
}

TEST_F(NavMeshTest, QuestionsWithNoAnswerGetAnEmptyOne) {
    EXPECT_NEAR(NavMesh::SamplePosition({1e6f, 0, 0}, infinity)->x, 9.5f, 0.3f);
    // The goal is too far from any mesh to be put on it, so there is no path at all, not a partial
    // one.
    const NavMeshPath nowhere = NavMesh::CalculatePath({}, {50, 0, 0});
    EXPECT_EQ(nowhere.status, PathStatus::Invalid);
    EXPECT_TRUE(nowhere.corners.empty());

    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(std::nanf("")), 1));
    EXPECT_EQ(TakeFaults(), 1);

    // With the surface off there is no mesh, so even a place is not reachable from itself.
    NodeAt("World")->SetActive(false);
    EXPECT_FALSE(NavMesh::SamplePosition({}, infinity));
    EXPECT_FALSE(NavMesh::IsReachable({}, {}));
}

} // namespace
} // namespace engine
