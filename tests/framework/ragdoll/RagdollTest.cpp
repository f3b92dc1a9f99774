/*
 * Checks a character that swaps its animated model for a physics copy of the same bones. The
 * fixture builds the bodies and joints on Fallen, the inactive copy, once the scene has started.
 * One test then drops and raises the character twice; the other uses the finished ragdoll as the
 * source for a copy onto Model.
 */
#include "framework/ragdoll/Ragdoll.h"

#include "engine/physics/CharacterJoint.h"
#include "framework/ragdoll/RagdollWizardStatic.h"
#include "support/PhysicsTest.h"

namespace Nerith::Core {
namespace {

constexpr auto bones = R"(
children:
  - name: Hip
    at: [0, 1, 0]
    children:
      - {name: Chest, at: [0, 0.4, 0], children: [{name: Arm, at: [0.4, 0, 0]}]}
)";

// Chest is listed before its parent Hip, so posing has to come out right for a child that precedes
// its parent.
constexpr auto ragdollScene = R"(
- name: Thief
  components:
    Ragdoll:
      ragdollParent: .
      character: Model
      ragdoll: Fallen
      allCharacterBodyParts: [Model/Hip/Chest, Model/Hip, Model/Hip/Chest/Arm]
  children:
    - {name: Model, template: bones}
    - {name: Fallen, template: bones, active: false}
)";

class RagdollTest : public testing_support::PhysicsTest {
protected:
    RagdollTest() {
        Provide("templates/bones.yaml", bones);
        StartScene(ragdollScene);
        AddIsland({}, 10);

        hip = NodeAt("Thief/Fallen/Hip");
        arm = hip->FindDescendant("Arm");
        const std::array parts{hip, arm->Parent(), arm};
        for (const Ref<Node>& part : parts) {
            part->AddComponent<BoxCollider>()->SetSize(Vector3(0.3f));
        }
        RagdollWizardStatic::CreateRagdoll(parts, hip);
    }

    Ref<Node> hip;
    Ref<Node> arm;
};

TEST_F(RagdollTest, FallsFromTheAnimatedPoseEveryTime) {
    const Ref<Ragdoll> ragdoll = At<Ragdoll>("Thief");
    // The hip has a Rigidbody only since the fixture called CreateRagdoll, so it is assigned here,
    // before InitializeRagdoll.
    ragdoll->ragdollHip = hip->Find<Rigidbody>();
    ragdoll->InitializeRagdoll();
    NodeAt("Thief/Model/Hip/Chest")->SetLocalEulerAngles({0, 0, 20});

    for (const float x : {0.0f, 5.0f}) {
        NodeAt("Thief")->SetPosition({x, 0, 0});
        ragdoll->EnableRagdoll();
        EXPECT_FALSE(ragdoll->character->IsActive());
        EXPECT_LT(glm::distance(arm->Position(), NodeAt("Thief/Model/Hip/Chest/Arm")->Position()),
                  1e-4f);

        RunFor(2);
        // A second call while it lies on the ground must not pose it again, or the hip would be
        // back at height 1.
        ragdoll->EnableRagdoll();
        EXPECT_LT(hip->Position().y, 0.4f);
        EXPECT_GT(hip->Position().y, 0.1f);

        NodeAt("Thief")->SetPosition({-3, 0, 2});
        ragdoll->DisableRagdoll();
        EXPECT_TRUE(ragdoll->character->IsActive());
        EXPECT_TRUE(arm->Find<Rigidbody>()->IsKinematic());
    }
}

TEST_F(RagdollTest, TheWizardBuildsCopiesAndRemoves) {
    EXPECT_FALSE(hip->Find<CharacterJoint>());
    EXPECT_EQ(arm->Find<CharacterJoint>()->ConnectedBody(), arm->Parent()->Find<Rigidbody>());

    const Ref<Node> target = NodeAt("Thief/Model/Hip");
    const Ref<Node> targetArm = target->FindDescendant("Arm");
    // The bones below the hip have no counterparts below the arm, so this copy is refused.
    EXPECT_THROW(RagdollWizardStatic::CopyRagdoll(hip, targetArm), std::invalid_argument);

    arm->Find<Rigidbody>()->SetMass(3);
    RagdollWizardStatic::CopyRagdoll(hip, target);
    RagdollWizardStatic::ConnectJoints(target);
    EXPECT_EQ(targetArm->Find<Rigidbody>()->Mass(), 3);
    EXPECT_EQ(targetArm->Find<CharacterJoint>()->ConnectedBody()->GetNode(),
              targetArm->Parent().Get());
    // Fallen is inactive, so its arm at the same place is not found, and the single hit shows that
    // the collider was copied once.
    EXPECT_EQ(Physics::OverlapSphere(targetArm->Position(), 0.01f).size(), 1U);
    RunFor(0.2f);

    // False leaves the 3 colliders, and the named Arm keeps its Rigidbody, the 1 that remains.
    RagdollWizardStatic::RemoveRagdoll(target, false, std::array{std::string("Arm")});
    RunFor(0.2f);
    EXPECT_EQ(target->FindAllInChildren<Rigidbody>().size(), 1U);
    EXPECT_EQ(target->FindAllInChildren<Collider>().size(), 3U);
}

} // namespace
} // namespace Nerith::Core
