/*
 * Checks ray casts, sphere casts, overlaps and closest points. The tests place colliders and ask
 * at once, with no physics step between, so the answers have to follow from the nodes as they are
 * at that moment. The scene starts without an island, and tests that need ground add their own.
 */
#include "support/PhysicsTest.h"

namespace engine {
namespace {

class QueryTest : public testing_support::PhysicsTest {
protected:
    QueryTest() { StartScene(); }

    static bool IsSomethingAt(Vector3 point) {
        return !Physics::OverlapSphere(point, 0.01f).empty();
    }
};

TEST_F(QueryTest, TheVeryNextQuerySeesEveryChange) {
    const Ref<Node> parent = Node::Create("Parent");
    Node& node = *AddBox("Item", {}, {1, 1, 1})->GetNode();
    node.SetParent(parent);
    EXPECT_TRUE(IsSomethingAt({}));

    parent->SetPosition({5, 0, 0});
    EXPECT_FALSE(IsSomethingAt({}));
    EXPECT_TRUE(IsSomethingAt({5, 0, 0}));

    node.SetLocalScale(4);
    // Scaled by 4 the box reaches 2 to each side of x = 5, so 6.9 is just inside its edge at 7.
    EXPECT_TRUE(IsSomethingAt({6.9f, 0, 0}));
    node.SetLocalScale(0);
    EXPECT_FALSE(IsSomethingAt({5, 0, 0}));
    node.SetLocalScale(1);
    parent->SetActive(false);
    EXPECT_FALSE(IsSomethingAt({5, 0, 0}));
    parent->SetActive(true);

    node.SetLayer(Layers::Index("NPC"));
    EXPECT_TRUE(Physics::OverlapSphere({5, 0, 0}, 1, LayerMask::Of({"Item"})).empty());
    EXPECT_EQ(Physics::OverlapSphere({5, 0, 0}, 1, LayerMask::Of({"NPC"})).size(), 1U);

    const Ref<MeshCollider> island = AddIsland({}, 2);
    EXPECT_TRUE(IsSomethingAt({1, 0, 0}));
    island->SetMesh({});
    EXPECT_FALSE(IsSomethingAt({1, 0, 0}));
}

TEST_F(QueryTest, RaysFindTheNearestSolidOnTheirLayers) {
    const Ref<MeshCollider> island = AddIsland({}, 10);
    const Ref<BoxCollider> roof = AddBox("Obstacle", {1, 2, 1}, {2, 1, 2});
    AddBox("Trigger", {1, 5, 1}, {2, 1, 2})->SetTrigger(true);
    // The direction is three units long on purpose: distances are still in world units, 40 down to
    // the ground and not a third of that.
    const Ray down{{1.2f, 40, 0.7f}, {0, -3, 0}};

    EXPECT_EQ(Physics::Raycast(down)->collider, roof);
    EXPECT_NEAR(Physics::Raycast(down, infinity, LayerMask::All(), Triggers::Include)->point.y,
                5.5f, 1e-3f);
    // The roof's top is at 2.5, which is 37.5 below the start and so out of reach. The trigger at
    // 5.5 is nearer, but is left out unless asked for.
    EXPECT_FALSE(Physics::Raycast(down, 37));

    const auto ground = Physics::Raycast(down, infinity, LayerMask::Of({"Ground"}));
    EXPECT_EQ(ground->collider, island);
    EXPECT_NEAR(ground->distance, 40, 1e-3f);
    EXPECT_NEAR(ground->normal.y, 1, 1e-4f);
    EXPECT_FALSE(Physics::Raycast({{11, 5, 0}, -axis::up}));
}

TEST_F(QueryTest, OnlyTheListingSphereCastReportsWhatItStartsInside) {
    const Ref<Rigidbody> ahead = AddWalker({0.6f, 0, 4});
    const Ref<BoxCollider> own = AddBox("Vehicles", {0, 1, 0}, {1, 1, 2});
    const Ray ray{{0, 1, 0}};

    const auto hit = Physics::SphereCast(ray, 0.65f, 5);
    EXPECT_EQ(hit->collider->AttachedBody(), ahead);
    // The walker is 0.6 to the side, and the two radii add up to 1, so they touch sqrt(1 - 0.36) =
    // 0.8 before its centre at z = 4.
    EXPECT_NEAR(hit->distance, 3.2f, 1e-3f);
    EXPECT_FALSE(Physics::SphereCast(ray, 0.2f, 5));

    HitList hits;
    Physics::SphereCastAll(ray, 0.65f, 5, LayerMask::All(), hits);
    ASSERT_EQ(hits.size(), 2U);
    EXPECT_EQ(hits[0].collider, own);
    EXPECT_EQ(hits[0].distance, 0);
}

TEST_F(QueryTest, OverlapsAndClosestPointsGoByTurnedShapes) {
    const Ref<BoxCollider> plank = AddBox("Item", {}, {6, 1, 0.2f});
    plank->GetNode()->SetEulerAngles({0, 45, 0});
    plank->SetTrigger(true);

    // These are half extents: the box is 4 long. Its centre is 1.41 from the plank, so it misses
    // when parallel and crosses when turned the other way.
    const Vector3 slim{2, 1, 0.1f};
    EXPECT_TRUE(Physics::OverlapBox({1, 0, 1}, slim, FromYaw(45)).empty());
    EXPECT_EQ(Physics::OverlapBox({1, 0, 1}, slim, FromYaw(-45)).size(), 1U);
    EXPECT_EQ(Physics::OverlapBox({0.5f, 0, -1.8f}, slim).size(), 1U);

    plank->GetNode()->SetActive(false);
    const Vector3 inside{1.3f, 0.2f, -1.31f};
    // A closest point needs only the shape and its place, so it works on an inactive node; a point
    // inside is its own answer.
    EXPECT_EQ(plank->ClosestPoint(inside), inside);
    EXPECT_NEAR(glm::length(plank->ClosestPoint({3, 0, 3})), 0.1f, 1e-4f);
}

} // namespace
} // namespace engine
