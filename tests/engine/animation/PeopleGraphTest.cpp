/*
 * Runs the graphs that the game's people use and checks that parameters and triggers lead to the
 * expected states, and that the aiming pass turns head and arm. Each test starts one person with a
 * bare skeleton, sets parameters as the game would, and lets frames pass before it reads a state
 * or a bone.
 */
#include "engine/animation/Animator.h"
#include "support/AppTest.h"

namespace engine {
namespace {

class PeopleGraphTest : public testing_support::AppTest {
protected:
    // The bones are plain nodes with the names the aiming needs. The head sits one above the
    // spine, and the hand hangs half a unit below the arm, which gives the arm a direction to
    // turn.
    Ref<Animator> StartPerson(std::string_view graph) {
        StartScene(fmt::format("- {{name: Person, components: {{Animator: {}}}}}", graph));
        const Ref<Node> spine = Node::Create("Spine", NodeAt("Person"));
        Node::Create("Head", spine)->SetLocalPosition({0, 1, 0});
        Node::Create("HandR", Node::Create("ArmR", spine))->SetLocalPosition({0, -0.5f, 0});
        return At<Animator>("Person");
    }
};

TEST_F(PeopleGraphTest, ThePlayerIdlesCarriesFightsFiresAndFishes) {
    const Ref<Animator> player = StartPerson("people/player");
    player->CrossFadeNormalized("idle_1", 0.15f);
    player->SetFloat("Run", 1);
    player->SetBool("Has_items", true);
    Step(3);
    EXPECT_EQ(player->CurrentState(), "Movement items");

    constexpr int toolLayer = 3;
    // Going round twice shows that the trigger works again after it has been used, in both
    // directions.
    for (const bool isOn : {true, false, true, false}) {
        player->SetTrigger("Put_move_item");
        player->SetBool("Put_out", isOn);
        RunFor(0.3f);
        EXPECT_EQ(player->CurrentState(toolLayer), isOn ? "Put out" : "Free hands");
    }

    player->CrossFade("Fishing Start", 0.15f);
    RunFor(1.5f);
    player->SetTrigger("Fishing End");
    RunFor(2);
    EXPECT_EQ(player->CurrentState(), "Fishing Idle");
}

TEST_F(PeopleGraphTest, AVillagerCutsAndLooksInTurn) {
    const Ref<Animator> villager = StartPerson("people/villager");
    villager->SetBool("cut", true);
    for (const char* state : {"Cut", "look", "Cut"}) {
        // The parameter stays true throughout, so the graph itself has to alternate. Each change
        // may take up to 300 frames, or five seconds.
        for (int frame = 0; frame < 300 && villager->CurrentState() != state; ++frame) {
            Step();
        }
        EXPECT_EQ(villager->CurrentState(), state);
    }
}

TEST_F(PeopleGraphTest, TheIkPassAimsHeadAndArmWithoutBuildingUp) {
    constexpr Vector3 target{3, 1, 3};
    StartPerson("people/person")->onIkPass.Add(this, [target](IkPass& pass) {
        pass.lookAtPosition = pass.rightHandPosition = target;
        pass.lookAtWeight = pass.rightHandPositionWeight = 1;
        pass.headWeight = 0.5f;
    });
    RunFor(1);

    // From the head at (0, 1, 0) the target lies at a yaw of 45 degrees, and a head weight of 0.5
    // gives 22.5. After a second of frames it must still be that, not closer to 45 as when each
    // pass adds to the last.
    EXPECT_NEAR(NodeAt("Person/Spine/Head")->EulerAngles().y, 22.5f, 1);
    // The arm is at the origin, so the hand's position is also the direction in which the arm
    // points.
    EXPECT_LT(Angle(NodeAt("Person/Spine/ArmR/HandR")->Position(), target), 3);
}

} // namespace
} // namespace engine
