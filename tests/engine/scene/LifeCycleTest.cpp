/*
 * Runs scenes frame by frame and compares the trace left by their probes with the exact order of
 * steps expected. Tests build nodes from scene text, hook handlers into a probe's steps through
 * its on map, and advance with Step or RunFor. Taking the trace also empties it, so an expectation
 * covers only what ran since the last take.
 */
#include "engine/graphics/Mesh.h"
#include "engine/platform/Preferences.h"
#include "fixtures/Probe.h"

namespace testing_support {

SKERRY_REGISTER(Probe);
SKERRY_REGISTER(EarlyProbe);

namespace {

using LifeCycle = AppTest;

// B hangs below A but carries the EarlyProbe, so priority and scene order disagree: B's steps
// precede A's, while A and C tie and follow the scene.
constexpr const char* family = R"(
- name: A
  components: {Probe: }
  children: [{name: B, components: {EarlyProbe: }}]
- {name: C, components: {Probe: }}
)";

TEST_F(LifeCycle, StepsRunByPriorityThenInSceneOrder) {
    StartScene(family);
    EXPECT_EQ(Probe::TakeTrace(), "B.create B.enable A.create A.enable C.create C.enable");

    Step();
    EXPECT_EQ(Probe::TakeTrace(), "B.first A.first C.first B.frame A.frame C.frame");

    NodeAt("C")->SetSiblingIndex(0);
    Step();
    EXPECT_EQ(Probe::TakeTrace(), "B.frame C.frame A.frame");
}

// A's handler activates B while the pass of first steps is under way. Were B put off to the next
// step, B.first and B.frame would be missing from this trace.
TEST_F(LifeCycle, WhatIsActivatedInTheFirstFramePassStartsInIt) {
    StartScene(
        "[{name: A, components: {Probe: }}, {name: B, active: false, components: {Probe: }}]");
    At<Probe>("A")->on["first"] = [] { NodeAt("B")->SetActive(true); };
    Probe::TakeTrace();

    Step();
    EXPECT_EQ(Probe::TakeTrace(), "A.first B.create B.enable B.first A.frame B.frame");
}

TEST_F(LifeCycle, APooledCopyGetsItsFirstFrameOnlyOnceItStaysActive) {
    Provide("templates/item.yaml", "components: {Probe: }");
    StartScene();

    const Ref<Node> copy = Instantiate(LoadTemplate("item"));
    // The copy goes inactive before any frame has run, so two steps bring neither first nor frame.
    // Activating it again brings no second create, and first runs once: switching the component
    // off and on later does not repeat it.
    copy->SetActive(false);
    Step(2);
    EXPECT_EQ(Probe::TakeTrace(), "item.create item.enable item.disable");

    copy->SetActive(true);
    Step();
    copy->Find<Probe>()->SetEnabled(false);
    Step();
    copy->Find<Probe>()->SetEnabled(true);
    Step();
    EXPECT_EQ(Probe::TakeTrace(),
              "item.enable item.first item.frame item.disable item.enable item.frame");
}

// A hidden screen's creation steps run ahead of its showing, by priority as its activation would
// run them, and only once: a second call creates only what has come into it since.
TEST_F(LifeCycle, CreatingAheadRunsEachCreationStepOnceAndNothingElse) {
    StartScene(R"(
- name: Screen
  active: false
  components: {Probe: }
  children:
  - {name: Early, components: {EarlyProbe: }}
  - {name: Hidden, active: false, components: {Probe: }}
)");
    Probe::TakeTrace();

    NodeAt("Screen")->CreateAhead();
    Step();
    EXPECT_EQ(Probe::TakeTrace(), "Early.create Screen.create");

    // Screen is still inactive, so activating Hidden runs nothing by itself; it only lets the next
    // CreateAhead reach Hidden, which the first call passed over.
    NodeAt("Screen/Hidden")->SetActive(true);
    NodeAt("Screen")->CreateAhead();
    EXPECT_EQ(Probe::TakeTrace(), "Hidden.create");

    NodeAt("Screen")->SetActive(true);
    Step();
    EXPECT_EQ(Probe::TakeTrace(),
              "Early.enable Screen.enable Hidden.enable Early.first "
              "Screen.first Hidden.first Early.frame Screen.frame Hidden.frame");
}

TEST_F(LifeCycle, DestructionWaitsAndTakesTheChildrenOfThatMoment) {
    StartScene(family);
    const Ref<Node> a = NodeAt("A");
    const Ref<Node> b = NodeAt("A/B");
    const Ref<Probe> c = At<Probe>("C");

    // The repeated request must change nothing. B leaves and C comes in while the delay runs, so
    // the end at 0.5 seconds takes C and spares B.
    Destroy(a, 0.5f);
    Destroy(a, 0.5f);
    b->SetParent({});
    c->GetNode()->SetParent(a);
    RunFor(0.4f);
    EXPECT_TRUE(a && c);

    RunFor(0.2f);
    EXPECT_FALSE(a || c);
    EXPECT_TRUE(b);
    EXPECT_THROW(c->Increment(), std::logic_error);
}

TEST_F(LifeCycle, ANodeMayDestroyItselfAndOthersInTheMiddleOfAStep) {
    StartScene(family);
    Step();
    // A raw pointer, because a Ref throws once its object is destroyed, and the handler calls
    // Increment after destroying its own node. The component must outlive its running step.
    Probe* a = At<Probe>("A").Get();
    a->on["teardown"] = [] { DestroyNow(NodeAt("A")); };
    a->on["frame"] = [a] {
        DestroyNow(NodeAt("C"));
        DestroyNow(a->GetNode());
        a->Increment();
    };
    Probe::TakeTrace();

    Step(2);
    EXPECT_EQ(Probe::TakeTrace(),
              "B.frame A.frame C.disable C.teardown B.disable A.disable B.teardown A.teardown");
}

TEST_F(LifeCycle, AFaultStopsOneStepAndNamesItsNode) {
    StartScene(family);
    // Using an empty Ref throws inside B's step. B comes first in the frame, so A and C show that
    // the steps after a fault still run.
    At<Probe>("A/B")->on["frame"] = [] { Ref<Node>()->SetActive(true); };

    Step();
    EXPECT_THAT(Probe::TakeTrace(), testing::EndsWith("A.frame C.frame"));
    EXPECT_EQ(TakeFaults(), 1);
    EXPECT_TRUE(Logged("A/B (EarlyProbe)"));
}

TEST_F(LifeCycle, AHeldSceneWaitsAndTheOldOneEndsBeforeTheNewBegins) {
    Provide("scenes/next.yaml", "[{name: N, components: {Probe: }}]");
    StartScene(family);
    NodeAt("C")->KeepAcrossScenes();

    const Ref<SceneLoad> load = Scenes::Load("next");
    load->AllowActivation(false);
    Step(3);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    // The three are A, B and C, as an EarlyProbe is found as a Probe too: N does not exist while
    // the load is held.
    EXPECT_EQ(Scenes::FindAll<Probe>(Search::IncludeInactive).size(), 3U);

    load->AllowActivation(true);
    Step();
    // C is kept, so no teardown of it appears here, and N's first step is left to a later frame.
    EXPECT_THAT(Probe::TakeTrace(),
                testing::EndsWith("B.disable A.disable B.teardown A.teardown N.create N.enable"));
    EXPECT_TRUE(load->IsDone());
    EXPECT_TRUE(Scenes::FindNode("C"));
    EXPECT_EQ(Time::SinceSceneLoad(), 0);
}

TEST_F(LifeCycle, TheOldScenesMeshesAreFreedBeforeTheNewSceneIsMade) {
    Provide("scenes/next.yaml", "[{name: N, components: {Probe: }}]");
    StartScene(family);
    // More than are looked at in one frame, so that a sweep spread over frames would miss some.
    std::vector<Ref<Mesh>> meshes;
    for (int count = 0; count < 200; ++count) {
        meshes.push_back(Mesh::Create({}, NodeAt("A/B")));
    }
    // Made for C, which survives the swap, so it must not be swept along with those made for B.
    const Ref<Mesh> kept = Mesh::Create({}, NodeAt("C"));
    NodeAt("C")->KeepAcrossScenes();

    Scenes::Load("next");
    Step();
    EXPECT_TRUE(std::ranges::none_of(meshes, [](const Ref<Mesh>& mesh) { return bool(mesh); }));
    EXPECT_TRUE(kept);
}

TEST_F(LifeCycle, BackgroundNeverComesBeforeAFreshScenesFirstFrame) {
    StartScene(family);
    std::string before;
    GetApp().onBackground.Add(this, [&] { before = Probe::TakeTrace(); });

    // No Step has run yet, so the first steps have to happen within this call, ahead of the
    // listeners.
    GetApp().SetInBackground(true);
    EXPECT_THAT(before, testing::EndsWith("C.first"));
}

TEST_F(LifeCycle, WhatATeardownWritesAtQuitIsStored) {
    StartScene(family);
    At<Probe>("A")->on["teardown"] = [] { Preferences::SetInt("coins", 7); };

    Restart();
    EXPECT_EQ(Preferences::GetInt("coins"), 7);
}

TEST_F(LifeCycle, ListenersMayChangeTheirEventAndDestroyItsHolder) {
    StartScene(family);
    const Ref<Probe> holder = At<Probe>("C");
    const Ref<Probe> a = At<Probe>("A");
    const Ref<Probe> b = At<Probe>("A/B");

    holder->onSignal.Add(a, &Probe::Increment);
    holder->onSignal.Add(a, &Probe::Increment);
    holder->onSignal.Add(a, &Probe::SetNumber);
    holder->onSignal.Remove(a, &Probe::SetNumber);
    holder->onSignal(9);
    EXPECT_EQ(a->number, 2);

    // A listener added during a call waits for the next call, and one whose owner has died is
    // skipped. So only the two increments count in this round, lifting number from 2 to 4,
    // although the holder itself is destroyed.
    holder->onSignal.Add(this, [&] {
        holder->onSignal.Add(a, &Probe::SetNumber);
        DestroyNow(b);
        DestroyNow(holder->GetNode());
    });
    holder->onSignal.Add(b, [] { FAIL() << "Its owner is gone"; });
    holder->onSignal(9);
    EXPECT_EQ(a->number, 4);
}

TEST_F(LifeCycle, ReparentingKeepsTheWorldPoseEvenAroundAScaleOfZero) {
    StartScene(R"(
- {name: Big, at: [1, 2, 3], yaw: 90, scale: 2}
- {name: Flat, scale: 0}
- {name: Item, at: [5, 0, 0], yaw: 30}
)");
    const Ref<Node> item = NodeAt("Item");
    item->SetParent(NodeAt("Big"));
    EXPECT_LT(glm::distance(item->Position(), Vector3(5, 0, 0)), 1e-5f);
    EXPECT_NEAR(item->EulerAngles().y, 30, 1e-3f);
    EXPECT_FLOAT_EQ(item->LocalScale().x, 0.5f);

    NodeAt("Big")->SetPosition({1, 12, 3});
    EXPECT_NEAR(item->Position().y, 10, 1e-5f);

    // A scale of 0 has no inverse, so the world pose cannot be converted exactly; the local values
    // must still stay finite.
    item->SetParent(NodeAt("Flat"));
    item->SetPosition({1, 1, 1});
    EXPECT_TRUE(IsFinite(item->LocalPosition()) && IsFinite(item->LocalScale()));
    // Item lies in Flat by now, so this would close a loop of parents.
    EXPECT_THROW(NodeAt("Flat")->SetParent(item), std::logic_error);
}

} // namespace
} // namespace testing_support
