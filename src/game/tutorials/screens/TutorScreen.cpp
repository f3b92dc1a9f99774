/*
 * Fades the canvas out over 0.35 seconds and stops the loop only then, so the hint keeps moving
 * while it disappears.
 */
#include "game/tutorials/screens/TutorScreen.h"

#include "engine/ui/UiTweens.h"

namespace game {

void TutorScreen::Describe(Type<TutorScreen>& type) {
    type.Base<UIScreen>();
}

void TutorScreen::Hide() {
    constexpr float hideSeconds = 0.35f;

    const auto finish = [this] {
        GetNode()->SetActive(false);
        StopLooping();
    };
    tween::Fade(canvas, 0, hideSeconds).OnComplete({this, finish});
}

} // namespace game
