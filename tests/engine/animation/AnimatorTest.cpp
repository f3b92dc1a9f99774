/*
 * Drives an animator through a small graph and checks the pose of one arm and the number of cues
 * called. The clips and the graph are provided as text before the scene starts, because the
 * scene's animator loads them by name. Clips write to the arm and to a counter component on the
 * animator's node, and their cues call that counter's operations. Most checks are therefore plain
 * arithmetic on the values in those clips.
 */
#include "engine/animation/Animator.h"

#include "support/AppTest.h"

namespace engine {
namespace {

class CueCounter final : public Component {
public:
    // These names are how a clip reaches the component: a track writes to CueCounter.glow, and an
    // event calls Count or Vanish.
    static void Describe(Type<CueCounter>& type) {
        type.Field("glow", &CueCounter::glow);
        type.Operation("Count", &CueCounter::Count);
        type.Operation("Vanish", &CueCounter::Vanish);
    }

    void Count() { ++count; }
    // Destroys the node at once, while the animator is still in the middle of calling its cues.
    void Vanish() { DestroyNow(Ref(GetNode())); }

    int count = 0;
    float glow = 0;
};

SKERRY_REGISTER(CueCounter);

class AnimatorTest : public testing_support::AppTest {
protected:
    // Clips name the arm without its path, although it lies two levels down, and the node Missing
    // does not exist, which must do no harm. The arm's z of 7 is in no clip, so it shows whether
    // the rest pose is kept.
    void SetUp() override {
        Provide("animations/test.yaml", R"(
assets:
  low: {loop: true, nodes: {Arm: {x: 1}, Missing: {x: 5}}, events: {0: Count}}
  high: {loop: true, nodes: {Arm: {x: 3}}, events: {0: Count}}
  rise: {nodes: {Arm: {y: [0, 2]}, .: {CueCounter.glow: [0, 1]}}, events: {1: Count}}
  reach: {nodes: {Arm: {x: 10}}}
  vanish: {events: {0: Vanish, 0.001: Count}}
)");
        Provide("animators/test.yaml", R"(
parameters: {mix: 0, go: trigger, ready: false}
states:
  Rest: {exits: {to: Rise, when: [go, ready], fade: 0}}
  Rise: {clip: test/rise, next: Rest}
  Mixed: {blend: mix, clips: {0: test/low, 1: test/high}}
  Reach: test/reach
layers:
  - {weight: 0, states: {Over: test/reach}}
  - {weight: 0, additive: true, states: {Added: test/reach}}
)");
        StartScene(R"(
- name: Toy
  components: {Animator: test, CueCounter: }
  children: [{name: Body, children: [{name: Arm, at: [0, 0, 7]}]}]
)");
        animator = At<Animator>("Toy");
        counter = At<CueCounter>("Toy");
        arm = NodeAt("Toy/Body/Arm");
    }

    Ref<Animator> animator;
    Ref<CueCounter> counter;
    Ref<Node> arm;
};

TEST_F(AnimatorTest, ATriggerWaitsUntilItIsUsedAndAStateRunsIntoTheNext) {
    // The exit needs both go and ready, so the trigger stays set for half a second without being
    // used up.
    animator->SetTrigger("go");
    RunFor(0.5f);
    EXPECT_EQ(animator->CurrentState(), "Rest");

    animator->SetBool("ready", true);
    Step(30);
    EXPECT_FALSE(animator->GetBool("go"));
    // Half way through the one-second clip, y is half of 2 and the glow half of 1.
    EXPECT_NEAR(arm->LocalPosition().y, 1, 0.02f);
    EXPECT_NEAR(counter->glow, 0.5f, 0.02f);

    RunFor(1);
    EXPECT_EQ(animator->CurrentState(), "Rest");
    // Rest has no clip, so the arm returns to its pose from the scene. The cue at the clip's very
    // end was called once on the way.
    EXPECT_EQ(arm->LocalPosition(), Vector3(0, 0, 7));
    EXPECT_EQ(counter->count, 1);
}

TEST_F(AnimatorTest, ABlendMixesItsClipsButCallsEachCueOnceALap) {
    animator->Play("Mixed");
    animator->SetFloat("mix", 0.25f);
    animator->SetSpeed(2);
    RunFor(1.2f);

    // The blend gives 0.75 * 1 + 0.25 * 3 = 1.5. At double speed 2.4 seconds of the clips pass, so
    // laps begin at 0, 1 and 2; both clips have the cue, yet it is called three times and not six.
    EXPECT_FLOAT_EQ(arm->LocalPosition().x, 1.5f);
    EXPECT_EQ(counter->count, 3);
}

TEST_F(AnimatorTest, InterruptedFadesNeverJump) {
    float last = 0;
    // Each fade lasts a second but is cut off after 15 frames. The last position carries over
    // between states, so the first frame of a new fade is checked against the end of the one
    // before. A fade over the full 10 moves about 0.17 a frame, well under the limit of 1.
    for (const char* state : {"Reach", "Mixed", "Reach", "Rest", "Reach", "Reach"}) {
        animator->CrossFade(state, 1);
        for (int frame = 0; frame < 15; ++frame) {
            Step();
            EXPECT_LT(std::abs(arm->LocalPosition().x - last), 1) << state;
            last = arm->LocalPosition().x;
        }
    }
    RunFor(1);
    EXPECT_FLOAT_EQ(arm->LocalPosition().x, 10);
}

TEST_F(AnimatorTest, LayersOverrideOrAddByWeightButTheFirstAlwaysCounts) {
    animator->Play("Mixed");
    animator->SetLayerWeight(0, 0);
    animator->SetLayerWeight(1, 0.5f);
    Step();
    // The first layer gives x = 1 in spite of its weight of 0, and the override goes half way from
    // there to 10: 1 + 0.5 * 9 = 5.5. The additive layer below then adds 0.1 * 10.
    EXPECT_FLOAT_EQ(arm->LocalPosition().x, 5.5f);

    animator->SetLayerWeight(2, 0.1f);
    Step();
    EXPECT_FLOAT_EQ(arm->LocalPosition().x, 6.5f);
}

TEST_F(AnimatorTest, DisabledItLetsGoButStillSamples) {
    animator->Play("Mixed");
    Step();
    animator->SetEnabled(false);
    arm->SetLocalPosition({9, 9, 9});
    arm->SetLocalRotation(FromYaw(40));
    Step();
    EXPECT_EQ(arm->LocalPosition(), Vector3(9, 9, 9));

    // Sampling works while disabled and starts from the rest pose: x, z and the rotation go back,
    // though the clip only moves y, which is a quarter of 2.
    animator->Sample(Assets::Load<AnimationClip>("test/rise"), 0.25f);
    EXPECT_TRUE(Approximately(arm->LocalPosition(), {0, 0.5f, 7}));
    EXPECT_EQ(arm->LocalRotation(), Quaternion());
}

// The clip's second cue falls due 0.001 seconds after the one that destroys the node, so the
// animator must cope with being gone before its cues are through.
TEST_F(AnimatorTest, ACueMayDestroyItsAnimator) {
    animator->PlayClip(Assets::Load<AnimationClip>("test/vanish"));
    Step(2);
    EXPECT_FALSE(animator);
}

TEST_F(AnimatorTest, MistakesInContentNameTheirLine) {
    for (const char* states : {"A: {next: Nowhere}", "A: {exits: {to: A, when: unknown}}",
                               "A: {clip: {nodes: {Arm: {spin: 1}}}}",
                               "A: {clip: {nodes: {Arm: {x: {0.5: 1, 0.2: 0}}}}}"}) {
        const std::string name = fmt::format("bad{}", std::string_view(states).size());
        Provide("animators/" + name + ".yaml", fmt::format("states:\n  {}", states));
        try {
            Assets::Load<AnimatorGraph>(name);
            ADD_FAILURE() << states;
        } catch (const DataError& error) {
            EXPECT_NE(std::string(error.what()).find(name + ".yaml:2"), std::string::npos)
                << error.what();
        }
    }
}

} // namespace
} // namespace engine
