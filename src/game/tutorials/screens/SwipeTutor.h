#pragma once

#include "engine/graphics/TrailRenderer.h"
#include "game/tutorials/screens/TutorScreen.h"

namespace game {

/// A hand that swipes. Neither of its animations shows the screen itself.
class SwipeTutor final : public TutorScreen {
public:
    static void Describe(Type<SwipeTutor>& type);

    /// To the left and right in turn: fading out after each when `transparent`, else to and fro.
    void SwipeAnimation(bool transparent);

    /// With a trail. An empty text keeps the one that is shown.
    void SwipeOneDirection(bool right, const std::string& text);

private:
    void StopLooping() override;

    void ShowHand() const;
    Ref<UiImage> HandImage() const { return cursorSwipe->Find<UiImage>(); }

    /// The hand tilts as it sets off at `time`, and straightens and fades out where it arrives.
    void InsertStroke(float time, tween::Tween move, float direction) const;
    void InsertFadeIn(float time) const;

    Ref<RectTransform> cursorSwipe; ///< Its parent has a fade group.
    Ref<TextLabel> tutorTextSwipe;
    Ref<TrailRenderer> swipeLine;
    tween::Sequence swipeSeque;
};

} // namespace game
