#pragma once

#include "game/tutorials/screens/TutorScreen.h"

namespace game {

/// A hand that taps one place over and over, on real time.
class ClickHandTutor final : public TutorScreen {
public:
    static void Describe(Type<ClickHandTutor>& type);

    /// `targetPos` is an anchored position.
    void ClickAnimatation(Vector2 targetPos);
    void MoveTo(Vector2 targetPos) const { groupRect->SetAnchoredPosition(targetPos); }

    /// The position that puts the hand over a rectangle.
    Vector2 PositionOver(Ref<RectTransform> target) const;

private:
    void OnCreate() override;
    void StopLooping() override { sequence.Kill(); }

    void Lift() const;

    Ref<RectTransform> groupRect;
    Ref<Node> cursorClick;
    Ref<FadeGroup> clickWaves;
    bool startOnAwake = false;
    tween::Sequence sequence;
};

} // namespace game
