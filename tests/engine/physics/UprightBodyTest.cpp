/*
 * Checks bodies that stay upright, mostly walkers, as they cross ground, walls, slopes, kerbs and
 * one another. The fixture lays out an island, and the tests steer by setting a velocity for each
 * step of 0.02 seconds, so the distance to expect is speed times steps times 0.02. Some results
 * are compared exactly, because a body at rest must not creep and a straight walk must not stray.
 */
#include "support/PhysicsTest.h"

namespace engine {
namespace {

class UprightBodyTest : public testing_support::PhysicsTest {
protected:
    UprightBodyTest() {
        StartScene();
        AddIsland({}, 10);
    }
};

TEST_F(UprightBodyTest, WalksAMeshStraightAndThenRestsWithNoDriftAtAll) {
    const Ref<Rigidbody> walker = AddWalker({-6, 0.5f, 0.1f});
    StepPhysics(40);
    for (int step = 0; step < 100; ++step) {
        Drive(walker, {5, 0, 0});
        ASSERT_NEAR(walker->Position().y, 0, 1e-3f);
        // Exact on purpose: crossing from one triangle of the mesh to the next must not push the
        // walker sideways.
        ASSERT_EQ(walker->Position().z, 0.1f);
    }
    // 100 steps at speed 5 cover 10, from -6 to 4, so nothing on the way has slowed it.
    EXPECT_NEAR(walker->Position().x, 4, 1e-3f);

    RunFor(1);
    const Vector3 rest = walker->GetNode()->Position();
    EXPECT_LT(rest.x, 5) << "friction stops it";
    // The node is what is drawn, so it is the node that has to stay put in every frame, and not
    // only the body at each step.
    for (int frame = 0; frame < 300; ++frame) {
        Step();
        ASSERT_EQ(walker->GetNode()->Position(), rest);
    }
}

TEST_F(UprightBodyTest, TheNodeGlidesEvenlyBetweenSteps) {
    const Ref<Rigidbody> walker = AddWalker({-6, 0, 0});
    for (int frame = 0; frame < 60; ++frame) {
        const float before = walker->GetNode()->Position().x;
        walker->SetVelocity({6, 0, 0});
        Step();
        // The first four frames are let go by, since the walker starts from rest.
        if (frame > 3) {
            ASSERT_NEAR(walker->GetNode()->Position().x - before, 6 * frameSeconds, 1e-3f);
        }
    }
}

TEST_F(UprightBodyTest, SlidesAlongWallsAtFullSpeedAndRestsAgainstThem) {
    AddBox("Obstacle", {-2, 1, 2}, {4, 2, 2});
    AddBox("Obstacle", {2, 1, 2}, {4, 2, 2});
    const Ref<Rigidbody> walker = AddWalker({-3, 0, 0.6f});

    // Two boxes form one wall with its face at z = 1 and a seam at x = 0. The wall may take only
    // the part of the velocity that points into it: x still gains 3 * 2 = 6, and the seam must not
    // catch the walker.
    Drive(walker, {3, 0, 4}, 100);
    EXPECT_NEAR(walker->Position().x, 3, 0.02f);
    EXPECT_NEAR(walker->Position().z, 1 - walkerRadius, 2e-3f);

    Drive(walker, {0, 0, 4}, 5);
    const Vector3 pressed = walker->Position();
    Drive(walker, {0, 0, 4}, 50);
    EXPECT_LT(glm::distance(walker->Position(), pressed), 1e-5f);
}

TEST_F(UprightBodyTest, FollowsARimWithoutEverPassingThroughIt) {
    AddRim({}, 9);
    const Ref<Rigidbody> walker = AddWalker({0, 0, 8});
    for (int step = 0; step < 400; ++step) {
        const Vector3 before = walker->Position();
        // The velocity points halfway between outward and along the rim. Of the 0.4 covered in a
        // step, 0.4 * cos 45 = 0.28 runs along it, so each step has to gain more than 0.24.
        Drive(walker, FromYaw(45) * Normalized(before) * 20.0f);
        ASSERT_LT(glm::length(walker->Position()), 9 - walkerRadius + 0.01f);
        ASSERT_GT(glm::distance(walker->Position(), before), 0.24f);
        ASSERT_NEAR(walker->Position().y, 0, 1e-3f);
    }
}

TEST_F(UprightBodyTest, CrossesBridgesWithoutABumpButStopsAtAHighStep) {
    for (const float deck : {0.0f, 0.06f, -0.05f, 0.18f, 0.4f}) {
        SCOPED_TRACE(deck);
        // The top of the box is at the height of the deck, and its near end at x = 9.5. The walker
        // covers 5 in 50 steps, from 8 to 13, unless the edge stops it.
        const Ref<BoxCollider> bridge = AddBox("Ground", {13, deck - 0.25f, 0}, {7, 0.5f, 2});
        const Ref<Rigidbody> walker = AddWalker({8, 0, 0});
        StepPhysics();
        for (int step = 0; step < 50; ++step) {
            Drive(walker, {5, 0, 0});
            ASSERT_TRUE(walker->IsGrounded());
            // Allows no hop above the higher of the two surfaces. Being grounded at each step also
            // rules out a short flight where the deck lies lower.
            ASSERT_LT(walker->Position().y, std::max(deck, 0.0f) + 0.03f);
        }

        const bool isTooHigh = deck > 0.3f;
        EXPECT_NEAR(walker->Position().x, isTooHigh ? 9.5f - walkerRadius : 13, 0.01f);
        EXPECT_NEAR(walker->Position().y, isTooHigh ? 0 : deck, 1e-3f);
        // Both go, or the next deck would overlap this one.
        DestroyNow(Ref<Node>(walker->GetNode()));
        DestroyNow(Ref<Node>(bridge->GetNode()));
    }
}

TEST_F(UprightBodyTest, StandsStillOnASlopeAndFallsWhenItGoes) {
    const Ref<BoxCollider> ramp = AddBox("Ground", {0, 2, 0}, {6, 0.2f, 6});
    ramp->GetNode()->SetEulerAngles({20, 0, 0});
    const Ref<Rigidbody> walker = AddWalker({0, 3, 0});
    StepPhysics(50);
    // Exactly zero: the walker lands on a slope of 20 degrees and must not slide at all.
    EXPECT_EQ(Horizontal(walker->Position()), Vector3());
    EXPECT_GT(walker->Position().y, 2);

    ramp->SetEnabled(false);
    StepPhysics(50);
    EXPECT_NEAR(walker->Position().y, 0, 1e-3f);
}

TEST_F(UprightBodyTest, ACarRidesKerbsAndHoldsItsGroundAgainstWalkers) {
    AddBox("Ground", {5, 0, 0}, {8, 0.2f, 6});
    const Ref<Rigidbody> car =
        AddBox("Vehicles", {-4, 0.5f, 0}, {2.5f, 1, 1.4f})->GetNode()->AddComponent<Rigidbody>();
    car->SetUpright(true);
    car->SetMass(50);
    const Ref<Rigidbody> walker = AddWalker({-1, 0, 0.6f});

    Drive(car, {4, 0, 0}, 100);
    // The kerb's top is at 0.1 and the car is 1 high, so its centre rides at 0.6. It covers the
    // full 8 although the walker, 0.6 off its middle line, is in the way and has to be moved
    // aside.
    EXPECT_LT(glm::distance(car->Position(), Vector3(4, 0.6f, 0)), 0.02f);
    EXPECT_GT(walker->Position().z, 0.95f);
}

TEST_F(UprightBodyTest, ObeysTheLayerTable) {
    const Ref<Rigidbody> walker = AddWalker({-2, 0, 0});
    const Ref<Rigidbody> player = AddWalker({}, "Player");
    Drive(walker, {4, 0, 0}, 50);
    // They stop with two radii between their centres, where 50 free steps would have led to x = 2.
    // The one standing there is not shifted.
    EXPECT_NEAR(walker->Position().x, -2 * walkerRadius, 0.01f);
    EXPECT_EQ(Horizontal(player->Position()), Vector3());

    Physics::IgnoreLayerCollision("Player", "NPC");
    Drive(walker, {4, 0, 0}, 50);
    EXPECT_GT(walker->Position().x, 3);
}

TEST_F(UprightBodyTest, NodeWritesTeleportItEvenWhileInactiveOrIntoTheGround) {
    const Ref<Rigidbody> walker = AddWalker({});
    Node& node = *walker->GetNode();
    StepPhysics(2);
    node.SetPosition({3, 0, 3});
    // No step has run since the write, so the body has to follow its node at once.
    EXPECT_EQ(walker->Position(), Vector3(3, 0, 3));

    node.SetActive(false);
    // It comes back 0.8 deep in the ground and has to be lifted out within three steps.
    node.SetPosition({-2, -0.8f, 1});
    node.SetActive(true);
    StepPhysics(3);
    EXPECT_LT(glm::distance(node.Position(), Vector3(-2, 0, 1)), 1e-3f);

    walker->SetKinematic(true);
    node.SetPosition({0, 4, 0});
    Drive(walker, {5, 0, 0}, 10);
    EXPECT_EQ(node.Position(), Vector3(0, 4, 0));
}

TEST_F(UprightBodyTest, RotationMovesBuildOnEachOtherAndPushesOutlastAWrite) {
    const Ref<Rigidbody> walker = AddWalker({});
    for (int turn = 0; turn < 3; ++turn) {
        // No step runs between the turns, so Rotation has to give the turn already asked for;
        // otherwise they would end at 15 and not at 45.
        walker->MoveRotation(FromYaw(15) * walker->Rotation());
    }
    EXPECT_NEAR(walker->GetNode()->EulerAngles().y, 45, 0.01f);

    tween::Rotate(walker, FromYaw(200), 0.2f);
    RunFor(0.3f);
    EXPECT_NEAR(walker->GetNode()->EulerAngles().y, 200, 0.01f);

    walker->AddForce({0, 0, 4}, ForceMode::VelocityChange);
    // The velocity is written after the push and before the step, yet both arrive: the push is
    // added to the written velocity and not lost to it.
    Drive(walker, {1, 0, 0});
    EXPECT_EQ(walker->Velocity(), Vector3(1, 0, 4));
}

TEST_F(UprightBodyTest, NumbersThatAreNotFiniteAreFaultsThatNameTheNode) {
    const Ref<Rigidbody> walker = AddWalker({1, 0, 0});
    walker->GetNode()->SetName("Unlucky");
    const Vector3 bad(std::nanf(""), 0, 0);
    walker->SetVelocity(bad);
    walker->GetNode()->SetPosition(bad);
    AddBox("Obstacle", {}, Vector3(infinity));
    StepPhysics(3);

    // One fault for each of the three bad values: the velocity, the position and the size of the
    // box. The walker stays where it was.
    EXPECT_EQ(TakeFaults(), 3);
    EXPECT_TRUE(Logged("Unlucky"));
    EXPECT_TRUE(Approximately(walker->GetNode()->Position(), {1, 0, 0}));
}

} // namespace
} // namespace engine
