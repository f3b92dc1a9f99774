/*
 * Checks bodies that move and turn freely: a jointed pair, the modes of a force, and a crowd of
 * crates. Scenes are built from text, pushed or dropped, run for some time and then measured.
 * Where a test compares with a rest taken earlier it does so exactly, so the simulation has to be
 * repeatable to the last bit.
 */
#include "engine/physics/CharacterJoint.h"
#include "support/PhysicsTest.h"

namespace engine {
namespace {

constexpr auto puppet = R"(
- name: Hip
  at: [0, 2, 0]
  components: {Rigidbody: {mass: 3}, BoxCollider: {size: 0.4}}
  children:
    - name: Leg
      at: [0.3, 0, 0]
      components:
        Rigidbody:
        CapsuleCollider: {radius: 0.1, height: 0.7, center: [0.35, 0, 0], direction: X}
        CharacterJoint: {connectedBody: .., axis: [1, 0, 0], swingLimit: 30}
)";

class FreeBodyTest : public testing_support::PhysicsTest {
protected:
    /// Throws the puppet about at random, and gives where its leg ends up.
    Matrix4 Tumble() {
        AddIsland({}, 30);
        // The push comes from a random point, so a second run can match the first only if Restart
        // also sets the shared random source back.
        At<Rigidbody>("Hip")->AddExplosionForce(600, Random::Shared().OnUnitSphere(), 25);
        At<Rigidbody>("Hip/Leg")->AddForceAtPosition({0, 2, 1}, {1, 2, 0}, ForceMode::Impulse);
        RunFor(8);
        return NodeAt("Hip/Leg")->WorldMatrix();
    }
};

TEST_F(FreeBodyTest, AJointedPuppetLandsInOnePieceRestsAndDoesTheSameEveryRun) {
    StartScene(puppet);
    const Matrix4 rest = Tumble();
    // The hip is a box of 0.4, so its centre lies 0.2 above the ground when it is flat.
    EXPECT_NEAR(NodeAt("Hip")->Position().y, 0.2f, 0.1f);
    EXPECT_GT(glm::length(NodeAt("Hip")->Position()), 0.5f);
    EXPECT_LT(glm::distance(NodeAt("Hip/Leg")->LocalPosition(), Vector3(0.3f, 0, 0)), 0.02f);

    RunFor(1);
    EXPECT_EQ(NodeAt("Hip/Leg")->WorldMatrix(), rest);

    // The puppet is at rest by now, and losing the ground has to wake it.
    NodeAt("Ground")->SetActive(false);
    RunFor(1);
    EXPECT_LT(NodeAt("Hip")->Position().y, -2);

    Restart();
    EXPECT_EQ(Tumble(), rest);
}

TEST_F(FreeBodyTest, ALimbHangsWithinItsLimitFromAKinematicBodyThatMoves) {
    StartScene(puppet);
    At<Rigidbody>("Hip")->SetKinematic(true);
    tween::Move(NodeAt("Hip"), {0, 2, 3}, 1);
    RunFor(3);

    const Ref<Node> leg = NodeAt("Hip/Leg");
    EXPECT_LT(glm::distance(leg->Position(), Vector3(0.3f, 2, 3)), 0.02f);
    // Gravity would pull the leg straight down, 90 degrees from where it points; the swing limit
    // holds it at 30.
    EXPECT_NEAR(Angle(leg->Right(), axis::right), 30, 5);

    // The joint outlives the body that it is connected to, and the steps that follow have to cope
    // with that.
    DestroyNow(At<Rigidbody>("Hip"));
    RunFor(0.1f);
}

TEST_F(FreeBodyTest, ForcesFollowTheirModes) {
    StartScene();
    // With a mass of 2 and steps of 0.02 seconds, 10 gives 10 / 2 * 0.02 = 0.1 as a force, 10 *
    // 0.02 = 0.2 as an acceleration, 10 / 2 = 5 as an impulse and 10 as a change of velocity. The
    // three steps show that a force acts for one step only.
    for (const auto [mode, speed] :
         {std::pair(ForceMode::Force, 0.1f), std::pair(ForceMode::Acceleration, 0.2f),
          std::pair(ForceMode::Impulse, 5.0f), std::pair(ForceMode::VelocityChange, 10.0f)}) {
        const Ref<Rigidbody> body = Node::Create("Body")->AddComponent<Rigidbody>();
        body->SetMass(2);
        body->SetUseGravity(false);
        body->AddForce({10, 0, 0}, mode);
        StepPhysics(3);
        EXPECT_LT(glm::distance(body->Velocity(), Vector3(speed, 0, 0)), 1e-4f);
    }
}

// The world keeps a few hundred touching pairs ready; a crowd that meets more of them takes the
// rest from the heap, lands and rests all the same, and lets them go when it is gone.
TEST_F(FreeBodyTest, ACrowdWithMoreTouchingPairsThanArePooledLandsAndRests) {
    constexpr int side = 18;
    std::string crates;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            // Crates of size 1 stand 1.02 apart, so they start without touching, and fall 0.1 to
            // the ground. The doubled braces are how fmt writes a single one.
            crates += fmt::format("- {{name: Crate, at: [{}, 0.6, {}], components: {{Rigidbody: , "
                                  "BoxCollider: {{size: 1}}}}}}\n",
                                  static_cast<float>(column - side / 2) * 1.02f,
                                  static_cast<float>(row - side / 2) * 1.02f);
        }
    }
    StartScene(crates);
    AddIsland({}, 30);
    RunFor(1.5f);

    int resting = 0;
    for (const Ref<Rigidbody>& crate : Scenes::FindAll<Rigidbody>()) {
        // A crate counts only if it is both level with the ground and still; one that had climbed
        // onto another would be near 1.5.
        resting +=
            std::abs(crate->Position().y - 0.5f) < 0.05f && glm::length(crate->Velocity()) < 0.01f;
    }
    EXPECT_EQ(resting, side * side);

    for (const Ref<Rigidbody>& crate : Scenes::FindAll<Rigidbody>()) {
        Destroy(crate->GetNode());
    }
    RunFor(0.5f);
    EXPECT_TRUE(Scenes::FindAll<Rigidbody>().empty());
}

} // namespace
} // namespace engine
