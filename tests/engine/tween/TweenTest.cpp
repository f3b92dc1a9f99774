/*
 * Checks single tweens and delayed calls: their values over time, the order of their callbacks,
 * and what happens when a callback kills tweens or destroys their target. Tweens advance in Step,
 * not when they are made, so a test sets them up, runs time and then compares position and trace.
 */
#include "engine/tween/TweenFixture.h"

namespace engine::tween {
namespace {

using TweenTest = TweenFixture;

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump) {
    constexpr int steps = 4000;
    for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
        const auto ease = static_cast<Ease>(index);
        float previous = 0;
        for (int step = 0; step <= steps; ++step) {
            const float value = Evaluate(ease, static_cast<float>(step) / steps);
            // Neighbouring samples are 1/4000 apart, so steep eases pass but a break in the curve
            // does not. Starting from 0, this also checks the first value.
            ASSERT_NEAR(value, previous, 0.03f) << EnumName(ease) << " at " << step;
            previous = value;
        }
        EXPECT_EQ(previous, 1);
    }
    EXPECT_FLOAT_EQ(Evaluate(Ease::InCubic, 0.5f), 0.125f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.6f, 3), Evaluate(Ease::OutBack, 0.6f));
}

TEST_F(TweenTest, EasesOutByDefaultAndEndsExactlyAndOnTime) {
    node->SetLocalPosition({1000, 0, 0});
    const Tween tween = LocalMoveX(node, 0.1f, 1).OnStart(Note('s')).OnComplete(Note('c'));
    RunFor(0.5f);
    // Halfway, the default ease has covered three quarters: 1000 - 0.75 * 999.9 = 250.075.
    EXPECT_NEAR(X(), 250.075f, 0.01f);
    Step(29);
    EXPECT_EQ(trace, "s");
    Step();
    EXPECT_EQ(trace, "sc");
    // Exact on purpose: adding the change of -999.9 to 1000 in floats would miss 0.1 slightly.
    EXPECT_EQ(X(), 0.1f);
    EXPECT_FALSE(tween.IsActive() || IsTweening(node));
}

TEST_F(TweenTest, TheStartIsReadAfterTheDelayButAFromValueAppliesAtOnce) {
    Slide(2, 1).SetRelative().SetDelay(1);
    Scale(node, 1, 1).From(0.f).SetDelay(1);
    EXPECT_EQ(node->LocalScale(), Vector3(0));

    RunFor(0.5f);
    node->SetLocalPosition({10, 0, 0});
    RunFor(1);
    // The start is read at 1 second, after the node was moved to 10, and half of the relative 2 is
    // added.
    EXPECT_NEAR(X(), 11, close);
}

TEST_F(TweenTest, TheLaterTweenWritesLastEvenOnAnInactiveNode) {
    node->SetActive(false);
    Slide(1, frameSeconds);
    Slide(10, 1).From(0.f);
    Step(2);
    // The one-frame tween has ended by now. Should this one take its place and run ahead of the
    // slide to 10, x would end near 5.3.
    Slide(-10, 1).From(0.f);
    RunFor(0.5f);
    EXPECT_NEAR(X(), -5, close);
}

TEST_F(TweenTest, LoopsRestartReturnOrBuildUp) {
    const std::tuple<LoopType, float, float> cases[] = {
        {LoopType::Restart, 1, 4}, {LoopType::Yoyo, 3, 0}, {LoopType::Incremental, 5, 8}};
    for (const auto& [type, inSecondLoop, atEnd] : cases) {
        trace.clear();
        Slide(4, 1).From(0.f).SetLoops(2, type).OnLoop(Note('l')).OnComplete(Note('c'));
        // A quarter into the second loop, Restart is at 1, Yoyo on its way back at 3 and
        // Incremental at 4 + 1. The end of the last loop counts as a loop too, hence two marks
        // before the completion.
        RunFor(1.25f);
        EXPECT_NEAR(X(), inSecondLoop, close);
        RunFor(1);
        EXPECT_EQ(X(), atEnd);
        EXPECT_EQ(trace, "llc");
    }
}

TEST_F(TweenTest, EndlessLoopsOfNoLengthDoNotSpin) {
    Slide(1, 0).SetLoops(endless).OnLoop(Note('a'));
    MakeSequence(node).AppendCallback(Note('b')).SetLoops(endless);
    // A loop without length runs once a frame; repeating it until time is used up would never end.
    Step(2);
    EXPECT_EQ(trace, "abab");
}

TEST_F(TweenTest, OnlyRealTimeTweensRunWhileTheGameIsPaused) {
    Time::SetScale(0);
    After(0.1f, Note('g'));
    AfterRealTime(0.1f, Note('r'));
    After(0, Note('0'));
    EXPECT_EQ(trace, "");
    RunFor(0.2f);
    EXPECT_EQ(trace, "0r");
}

TEST_F(TweenTest, PausesCompletesAndIsKilledWithoutCompleting) {
    const Tween tween = Slide(6, 2).SetSpeedBased().OnComplete(Note('c'));
    RunFor(1);
    tween.Pause();
    RunFor(1);
    EXPECT_NEAR(X(), 2, close);
    EXPECT_TRUE(tween.IsActive() && !tween.IsPlaying());
    tween.Complete();
    EXPECT_EQ(X(), 6);

    Slide(0, 1).OnComplete(Note('x'));
    // The handle outlives its tween, so these calls must do nothing, least of all to the newer
    // slide.
    tween.SetDelay(5).Complete();
    Kill(node);
    After(0, Note('x'));
    KillAll();
    RunFor(2);
    EXPECT_EQ(X(), 6);
    EXPECT_EQ(trace, "c");
}

TEST_F(TweenTest, CallbacksMayMakeAndKillTweensBeyondTheCapacity) {
    SetCapacity(1, 0);
    After(0, {this, [this] {
                  // This kills the waiting 'x' as well. The 500 made here outgrow the capacity
                  // while a callback is running, and they first run in the next step.
                  KillAll();
                  for (int made = 0; made < 500; ++made) {
                      After(0, Note('n'));
                  }
              }});
    After(0, Note('x'));
    Step();
    EXPECT_EQ(trace, "");
    Step();
    EXPECT_EQ(trace, std::string(500, 'n'));
}

TEST_F(TweenTest, ATargetDestroyedByAnyOfItsCallbacksEndsItSilently) {
    for (const auto when : {&Tween::OnStart, &Tween::OnUpdate, &Tween::OnLoop}) {
        node = Node::Create("Doomed");
        const Tween tween = Slide(1, 0.1f).SetLoops(3).OnComplete(Note('x'));
        (tween.*when)({this, [this] { DestroyNow(node); }});
        RunFor(1);
        EXPECT_FALSE(node || tween.IsActive());
    }
    // The node is already destroyed here, so neither the immediate write of From nor the
    // completion may happen.
    Slide(1, 0).From(1.f).OnComplete(Note('x'));
    Step();
    EXPECT_EQ(trace, "");
}

TEST_F(TweenTest, AnOwnerThatIsNoNodeMayBeFreedByItsOwnTween) {
    auto owner = std::make_unique<Object>();
    // The setter frees its own owner, so the update callback that would follow is dropped.
    Number(0, 1, 1, {owner.get(), [&] { owner.reset(); }}).OnUpdate(Note('x'));
    After(0, Callback<>::Unowned([this] { trace += 'u'; }));
    Step(2);
    EXPECT_EQ(trace, "u");
}

TEST_F(TweenTest, AFaultEndsOneTweenAndSparesTheRest) {
    const Ref<Node> gone;
    Property<float>(
        node, [] { return 0.f; }, [&](float value) { gone->SetLocalScale(value); }, 1, 1);
    // Made after the failing tween, so it shows that the rest of the frame still runs.
    Slide(1, 0.5f);
    RunFor(1);
    EXPECT_EQ(TakeFaults(), 1);
    EXPECT_EQ(X(), 1);
}

} // namespace
} // namespace engine::tween
