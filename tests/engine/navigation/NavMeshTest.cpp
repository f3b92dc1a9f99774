#include "engine/navigation/NavMesh.h"

#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavMeshVolume.h"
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
    EXPECT_NEAR(glm::length(before.corners.back()), 9.5f, 0.3f);

    AddBox("Ground", {12.5f, 0, 0}, {7, 0.2f, 2});
    At<NavMeshSurface>("World")->Rebuild();
    EXPECT_FALSE(NavMesh::IsReachable({}, farIsland));
    EXPECT_EQ(Settle(), 6) << "one frame for each tile that the bridge is near";

    const NavMeshPath after = NavMesh::CalculatePath({}, farIsland);
    EXPECT_EQ(after.status, PathStatus::Complete);
    for (const Vector3& corner : after.corners) {
        EXPECT_NEAR(Physics::Raycast({corner + axis::up, -axis::up})->point.y, corner.y, 0.101f);
    }
}

TEST_F(NavMeshTest, AnEarlyQueryDoesNotFreezeAHalfMadeScene) {
    const Vector3 farIsland{25, 0, 3};
    AddIsland({25, 0, 0}, 10);
    EXPECT_FALSE(NavMesh::IsReachable({}, farIsland));

    AddBox("Ground", {12.5f, 0, 0}, {7, 0.2f, 2});
    Step();
    EXPECT_TRUE(NavMesh::IsReachable({}, farIsland));
}

TEST_F(NavMeshTest, BuildingsLeaveNoMeshInsideOrOnTop) {
    AddBox("Obstacle", {0, 1.5f, 0}, {4, 3, 4});
    for (const float height : {0.0f, 3.0f}) {
        const Vector3 placed = NavMesh::SamplePosition({0.5f, height, 0}, infinity).value();
        EXPECT_NEAR(placed.x, 2.45f, 0.15f);
        EXPECT_NEAR(placed.y, 0, 0.03f);
    }
    EXPECT_FALSE(NavMesh::SamplePosition({}, 2));
    EXPECT_GT(NavMesh::CalculatePath(westShore, eastShore).corners.size(), 2U);
}

TEST_F(NavMeshTest, ObstaclesCarveAsTheyComeMoveAndGo) {
    Step();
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
    AddNode("Default", {})->AddComponent<NavMeshArea>()->SetSize({2, 1, 30});
    EXPECT_TRUE(NavMesh::IsReachable(westShore, eastShore));
    EXPECT_FALSE(NavMesh::IsReachable(westShore, eastShore, 0b01));
    EXPECT_NEAR(NavMesh::SamplePosition(westShore, infinity, 0b10)->x, -1, 0.15f);
    EXPECT_FALSE(NavMesh::SamplePosition({}, infinity, 0));
}

TEST_F(NavMeshTest, QuestionsWithNoAnswerGetAnEmptyOne) {
    EXPECT_NEAR(NavMesh::SamplePosition({1e6f, 0, 0}, infinity)->x, 9.5f, 0.3f);
    const NavMeshPath nowhere = NavMesh::CalculatePath({}, {50, 0, 0});
    EXPECT_EQ(nowhere.status, PathStatus::Invalid);
    EXPECT_TRUE(nowhere.corners.empty());

    EXPECT_FALSE(NavMesh::SamplePosition(Vector3(std::nanf("")), 1));
    EXPECT_EQ(TakeFaults(), 1);

    NodeAt("World")->SetActive(false);
    EXPECT_FALSE(NavMesh::SamplePosition({}, infinity));
    EXPECT_FALSE(NavMesh::IsReachable({}, {}));
}

} // namespace
} // namespace engine
