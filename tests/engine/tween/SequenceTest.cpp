/*
 * Plays sequences of tweens, pauses and callbacks against a node's x and a string of marks, one
 * for each callback that ran. The marks show order and repetition, the position shows where in its
 * timeline a sequence stands.
 */
#include "engine/tween/TweenFixture.h"

namespace engine::tween {
namespace {

using SequenceTest = TweenFixture;

TEST_F(SequenceTest, RunsItsMembersInTurnAlsoWhenCompletedAtOnce) {
    for (const bool atOnce : {false, true}) {
        trace.clear();
        node->SetLocalPosition({});
        // The second slide waits out its delay from 2 to 3 seconds and moves from 4 to 5 by second
        // 4, so x is 4.5 at 3.5. Played in time, the shorter scale ends first and gives "dc";
        // completed at once, the members finish in the order they were added, "cd".
        const Sequence sequence = MakeSequence(this)
                                      .Append(Slide(4, 1).OnComplete(Note('c')))
                                      .Join(Scale(node, 2, 0.5f).OnComplete(Note('d')))
                                      .AppendInterval(1)
                                      .Append(Slide(1, 1).SetRelative().SetDelay(1))
                                      .AppendCallback(Note('e'))
                                      .InsertCallback(0, Note('a'));
        sequence.OnComplete(Note('!'));

        if (atOnce) {
            sequence.Complete();
            EXPECT_EQ(trace, "acde!");
        } else {
            Step();
            EXPECT_EQ(trace, "a");
            RunFor(3.5f - frameSeconds);
            EXPECT_NEAR(X(), 4.5f, close);
            RunFor(0.5f);
            EXPECT_EQ(trace, "adce!");
        }
        EXPECT_EQ(X(), 5);
    }
}

TEST_F(SequenceTest, RestartingRewindsItsTweensAndRepeatsTheirCallbacks) {
    MakeSequence(this)
        .AppendCallback(Note('a'))
        .AppendInterval(0.5f)
        .Append(Slide(2, 0.5f).SetRelative().OnComplete(Note('b')))
        .SetLoops(endless);
    // A loop lasts 1 second, so the third has just begun. Each rewind takes the relative slide
    // back to 0; without it x would have built up to 4.
    RunFor(2.25f);
    EXPECT_EQ(trace, "ababa");
    EXPECT_EQ(X(), 0);
    RunFor(0.5f);
    EXPECT_NEAR(X(), 1, close);
}

TEST_F(SequenceTest, AYoyoPlaysItsTweensBackwards) {
    MakeSequence(this).Append(Slide(2, 1)).Append(Slide(10, 1)).SetLoops(2, LoopType::Yoyo);
    // The way back began at 2 seconds: half a second into it the second slide is midway between 10
    // and 2, at 6.
    RunFor(2.5f);
    EXPECT_NEAR(X(), 6, close);
    RunFor(1);
    EXPECT_NEAR(X(), 1, close);
    RunFor(1);
    EXPECT_EQ(X(), 0);
}

TEST_F(SequenceTest, OutlivesAMembersTargetButItsMembersDoNotOutliveIt) {
    const Ref<Node> other = Node::Create("Other");
    MakeSequence(this).Append(Scale(other, 2, 1).OnComplete(Note('x'))).AppendCallback(Note('a'));
    // This sequence belongs to the node about to be destroyed but moves the other one, which
    // therefore stops at 0.5.
    MakeSequence(other).Append(Slide(1, 1).OnComplete(Note('x'))).AppendCallback(Note('x'));
    RunFor(0.5f);
    DestroyNow(other);
    EXPECT_FALSE(IsTweening(node));
    RunFor(1);
    EXPECT_EQ(trace, "a");
    EXPECT_NEAR(X(), 0.5f, close);
}

TEST_F(SequenceTest, ACallbackMayKillOrCompleteItsOwnSequence) {
    // Kill drops the later callbacks and the completion, Complete runs them, so both marks come
    // from the second pass.
    for (const auto ending : {&Tween::Kill, &Tween::Complete}) {
        const Sequence sequence = MakeSequence(this);
        sequence.AppendCallback({this, [=] { (sequence.*ending)(); }})
            .AppendCallback(Note('a'))
            .AppendInterval(1)
            .OnComplete(Note('c'));
        Step();
        EXPECT_FALSE(sequence.IsActive());
    }
    EXPECT_EQ(trace, "ac");
}

} // namespace
} // namespace engine::tween
