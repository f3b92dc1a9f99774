/*
 * Loops a tap by scaling the hand, while its group holds the position. The looping sequence
 * contains only the press and a pause; when the press completes, Lift starts the waves and the
 * rise as separate tweens. Because tapping never touches the position, MoveTo can be called while
 * it runs.
 */
#include "game/tutorials/screens/ClickHandTutor.h"

#include "engine/ui/UiTweens.h"

namespace game {
namespace {

constexpr float tapSeconds = 0.6f; ///< Down, and as long up again.
constexpr float liftedHand = 1.3f;
constexpr float widestWaves = 1.8f;

} // namespace

SKERRY_REGISTER(ClickHandTutor);

void ClickHandTutor::Describe(Type<ClickHandTutor>& type) {
    type.Base<TutorScreen>();
    type.Field("groupRect", &ClickHandTutor::groupRect).Required();
    type.Field("cursorClick", &ClickHandTutor::cursorClick).Required();
    type.Field("clickWaves", &ClickHandTutor::clickWaves).Required();
    type.Field("startOnAwake", &ClickHandTutor::startOnAwake);
    type.Operation("ClickAnimatation", &ClickHandTutor::ClickAnimatation);
}

void ClickHandTutor::OnCreate() {
    if (startOnAwake) {
        ClickAnimatation(groupRect->AnchoredPosition());
    }
}

void ClickHandTutor::ClickAnimatation(Vector2 targetPos) {
    MoveTo(targetPos);
    Show();

    sequence = tween::MakeSequence(this);
    sequence.Append(tween::Scale(cursorClick, 1, tapSeconds)
                        .From(liftedHand)
                        .SetEase(tween::Ease::InOutSine)
                        .OnComplete({this, &ClickHandTutor::Lift}));
    // The pause leaves room for Lift: 0.6 seconds down and 0.6 up make a loop of 1.2, and the next
    // press starts from the scale where Lift ends.
    sequence.AppendInterval(tapSeconds).SetRealTime().SetLoops(tween::endless);
}

// Measures the way between both centres in the parent's space and adds it to the present anchored
// position, so anchors and pivots need no special care. With centres at x 100 and 250, an anchored
// x of 40 becomes 190.
Vector2 ClickHandTutor::PositionOver(Ref<RectTransform> target) const {
    const Node& parent = *groupRect->GetNode()->Parent();
    const Vector3 way = parent.InverseTransformPoint(target->WorldCenter()) -
                        parent.InverseTransformPoint(groupRect->WorldCenter());
    return groupRect->AnchoredPosition() + Vector2(way);
}

void ClickHandTutor::Lift() const {
    // Two loops of 0.3 seconds, in and out, last as long as the waves take to widen.
    tween::Fade(clickWaves, 1, tapSeconds / 2)
        .From(0.0f)
        .SetEase(tween::Ease::OutCubic)
        .SetLoops(2, tween::LoopType::Yoyo)
        .SetRealTime();
    tween::Scale(clickWaves->GetNode(), widestWaves, tapSeconds)
        .From(1.0f)
        .SetEase(tween::Ease::OutCubic)
        .SetRealTime();
    tween::Scale(cursorClick, liftedHand, tapSeconds).SetEase(tween::Ease::InOutSine).SetRealTime();
}

} // namespace game
