/*
 * Runs the life of one toast: fade in, wait, fade out, then hide and tell the listeners.
 * ProceedPopup starts it and sets a timer for ClosePopup, while EndPopup skips the fade. Both ways
 * out meet in FinishClosing, so `onClose` is raised either way.
 */
#include "framework/toasts/Popup.h"

#include "engine/ui/UiTweens.h"

namespace Nerith::Core {
namespace {

/// The share of its duration that a toast takes to fade in, and again to fade out.
constexpr float toastFadeShare = 0.25f;

} // namespace

void Popup::Describe(Type<Popup>& type) {
    type.Field("group", &Popup::group).Required();
    type.Field("rectTransform", &Popup::rectTransform).Required();
}

void Popup::ProceedPopup(float duration, Vector2 scale) {
    fadeTween.Kill();
    // Resets the fields not named here to their defaults, so text, icon and position have to be
    // set after this call.
    data = {.duration = duration, .size = scale};
    fadeTween = tween::Fade(group, 1, duration * toastFadeShare).From(0.0f).SetRealTime();
    GetNode()->SetLocalScale(Vector3(scale, 1));
    // The closing fade is part of the duration: for 2 seconds, it fades in until 0.5, begins to
    // close at 1.5 and is gone at 2.
    closeTween = tween::AfterRealTime(duration * (1 - toastFadeShare), {this, &Popup::ClosePopup});
}

void Popup::ClosePopup() {
    // When closed early, the timer is still pending and would start a second fade.
    closeTween.Kill();
    fadeTween.Kill();
    fadeTween = tween::Fade(group, 0, data.duration * toastFadeShare)
                    .From(1.0f)
                    .SetRealTime()
                    .OnComplete({this, &Popup::FinishClosing});
}

void Popup::EndPopup() {
    closeTween.Kill();
    fadeTween.Kill();
    group->alpha = 0;
    FinishClosing();
}

void Popup::FinishClosing() {
    // Stops the movement that PopupExtensions started, which could otherwise go on when the toast
    // is reused.
    tween::Kill(rectTransform);
    tween::Kill(GetNode());
    GetNode()->SetActive(false);
    onClose(this);
}

} // namespace Nerith::Core
