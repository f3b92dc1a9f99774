/*
 * Animates a swiping hand in two ways: strokes to both sides, or one repeated stroke with a trail.
 * Timed strokes are built by shared helpers that insert tweens at absolute times into swipeSeque,
 * so the sequence has to be made before they are called. The hand's parent is faded in first in
 * either case.
 */
#include "game/tutorials/screens/SwipeTutor.h"

#include "engine/ui/UiTweens.h"

namespace game {
namespace {

constexpr float strokeSeconds = 1;
constexpr float handFadeSeconds = 0.3f;
constexpr float restingTilt = 10;

} // namespace

SKERRY_REGISTER(SwipeTutor);

void SwipeTutor::Describe(Type<SwipeTutor>& type) {
    type.Base<TutorScreen>();
    type.Field("cursorSwipe", &SwipeTutor::cursorSwipe).Required();
    type.Field("tutorTextSwipe", &SwipeTutor::tutorTextSwipe).Required();
    type.Field("swipeLine", &SwipeTutor::swipeLine).Required();
    type.Operation("SwipeAnimation", &SwipeTutor::SwipeAnimation);
    type.Operation("SwipeOneDirection", &SwipeTutor::SwipeOneDirection);
}

void SwipeTutor::SwipeAnimation(bool transparent) {
    constexpr float toAndFro = -280;
    constexpr float reach = 200;
    constexpr float secondStroke = 2.2f;
    constexpr float pauseUnseen = 0.4f;

    ShowHand();
    if (!transparent) {
        // The end is an offset from where the hand stands: from x 140 it goes to -140 and back.
        tween::AnchoredMoveX(cursorSwipe, cursorSwipe->AnchoredPosition().x + toAndFro,
                             strokeSeconds)
            .SetEase(tween::Ease::InOutSine)
            .SetLoops(tween::endless, tween::LoopType::Yoyo);
        return;
    }

    // Runs once the hand has faded out, so the jump to the middle is not seen.
    const auto centre = [this] {
        cursorSwipe->SetAnchoredPosition({0, cursorSwipe->AnchoredPosition().y});
    };
    swipeSeque = tween::MakeSequence(cursorSwipe);
    // The left stroke runs from 0 to 1, the hand is gone and centred at 1.3, and it fades in from
    // 1.7 to 2. The right stroke starts at 2.2 and follows the same pattern, ending the loop at
    // 4.2 seconds.
    for (const auto& [time, direction] : {std::pair(0.0f, -1.0f), std::pair(secondStroke, 1.0f)}) {
        const float unseen = time + strokeSeconds + handFadeSeconds;
        InsertStroke(time, tween::AnchoredMoveX(cursorSwipe, direction * reach, strokeSeconds),
                     direction);
        swipeSeque.InsertCallback(unseen, {this, centre});
        InsertFadeIn(unseen + pauseUnseen);
    }
    swipeSeque.SetLoops(tween::endless);
}

void SwipeTutor::SwipeOneDirection(bool right, const std::string& text) {
    constexpr float reach = 150;
    constexpr float handHeight = 18;
    constexpr float trailEnds = 1.1f;
    constexpr float handReturns = 1.4f;
    constexpr float handShows = 2;

    ShowHand();
    if (!text.empty()) {
        tutorTextSwipe->SetText(text);
    }

    const float direction = right ? 1 : -1;
    const Ref<RectTransform> trail = swipeLine->Find<RectTransform>();
    // Puts hand and trail on the side opposite to the stroke: a swipe to the right starts at -150
    // and ends at 150. The trail is disabled first, so that the jump back draws no line.
    const auto rewind = [this, trail, x = -direction * reach] {
        swipeLine->SetEnabled(false);
        cursorSwipe->SetAnchoredPosition({x, handHeight});
        trail->SetAnchoredPosition({x, trail->AnchoredPosition().y});
    };
    const auto beginTrail = [this] {
        swipeLine->emitting = true;
        swipeLine->SetEnabled(true);
    };

    // An earlier loop may have been under way, with the hand tilted or transparent, so it is
    // killed before position, tilt and colour are reset.
    swipeSeque.Kill();
    rewind();
    cursorSwipe->GetNode()->SetLocalEulerAngles({0, 0, restingTilt});
    HandImage()->color = Color::white;

    // The hand arrives at 1 and is gone at 1.3; the trail stops emitting at 1.1. Both rewind at
    // 1.4, the hand is back from 2 to 2.3, and the added pause makes the loop 2.6 seconds long.
    swipeSeque = tween::MakeSequence(cursorSwipe);
    swipeSeque.InsertCallback(0, {this, beginTrail});
    swipeSeque.Insert(0, tween::AnchoredMoveX(trail, direction * reach, strokeSeconds)
                             .SetEase(tween::Ease::OutSine));
    InsertStroke(0, tween::AnchoredMoveX(cursorSwipe, direction * reach, strokeSeconds), direction);
    swipeSeque.InsertCallback(trailEnds, {this, [this] { swipeLine->emitting = false; }});
    swipeSeque.InsertCallback(handReturns, {this, rewind});
    InsertFadeIn(handShows);
    swipeSeque.AppendInterval(handFadeSeconds).SetLoops(tween::endless);
}

// Fades the parent's group rather than the hand's image, whose alpha the strokes drive themselves.
void SwipeTutor::ShowHand() const {
    constexpr float showSeconds = 0.5f;

    const Ref<Node> group = cursorSwipe->GetNode()->Parent();
    group->SetActive(true);
    tween::Fade(group->Find<FadeGroup>(), 1, showSeconds).From(0.0f);
}

// A stroke to the left tilts to -55 degrees and one to the right to 55. The hand gets there in
// 0.35 seconds, well before it arrives, and then swings back to 10 while it fades.
void SwipeTutor::InsertStroke(float time, tween::Tween move, float direction) const {
    constexpr float strokeTilt = 55;
    constexpr float tiltSeconds = 0.35f;

    Node* hand = cursorSwipe->GetNode();
    const auto tilt = [hand](float angle, float seconds) {
        return tween::LocalRotate(hand, Vector3(0, 0, angle), seconds);
    };
    const float arrival = time + strokeSeconds;

    swipeSeque.Insert(time, move.SetEase(tween::Ease::OutSine))
        .Insert(time, tilt(direction * strokeTilt, tiltSeconds).SetEase(tween::Ease::OutSine))
        .Insert(arrival, tilt(restingTilt, handFadeSeconds).SetEase(tween::Ease::OutBack))
        .Insert(arrival, tween::Fade(HandImage(), 0, handFadeSeconds));
}

void SwipeTutor::InsertFadeIn(float time) const {
    swipeSeque.Insert(time, tween::Fade(HandImage(), 1, handFadeSeconds));
}

// The plain to-and-fro is a tween on the cursor, outside the sequence, so both have to be killed.
void SwipeTutor::StopLooping() {
    tween::Kill(cursorSwipe);
    swipeSeque.Kill();
}

} // namespace game
