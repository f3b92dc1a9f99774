/*
 * Activates the node at once and delays only the alpha: with a delay of 2, full darkness comes at
 * 2.35 seconds.
 */
#include "game/tutorials/screens/FocusFadeTutor.h"

#include "engine/ui/UiTweens.h"

namespace game {

SKERRY_REGISTER(FocusFadeTutor);

void FocusFadeTutor::Describe(Type<FocusFadeTutor>& type) {
    type.Base<UIScreen>();
}

void FocusFadeTutor::Show(float delay) {
    constexpr float darkenSeconds = 0.35f;

    GetNode()->SetActive(true);
    tween::Fade(canvas, 1, darkenSeconds).SetDelay(delay);
}

} // namespace game
