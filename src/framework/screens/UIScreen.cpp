/*
 * Switches a screen's node on and off around a fade of its canvas. `Show` activates the node first
 * and then fades in, while `Hide` only starts the fade and leaves the rest to `FinishHiding`.
 */
#include "framework/screens/UIScreen.h"

#include "engine/ui/UiTweens.h"
#include "framework/screens/UIManager.h"

namespace Nerith::Core {

SKERRY_REGISTER(UIScreen);

void UIScreen::Describe(Type<UIScreen>& type) {
    type.Field("canvas", &UIScreen::canvas).Required();
    type.Field("isPopup", &UIScreen::isPopup);
    type.Field("isHud", &UIScreen::isHud);
    type.Operation("Show", &UIScreen::Show);
    type.Operation("Hide", &UIScreen::Hide);
}

Ref<UIManager> UIScreen::manager() {
    return UIManager::instance;
}

void UIScreen::Show() {
    if (IsShown()) {
        return;
    }
    GetNode()->SetActive(true);
    canvas->interactable = true;
    tween::Fade(canvas, 1, fadeSeconds).From(0.0f).SetRealTime();
}

void UIScreen::Hide() {
    if (!IsShown()) {
        return;
    }
    // Input stops at once, though the node stays active until the fade ends.
    canvas->interactable = false;
    tween::Fade(canvas, 0, fadeSeconds)
        .From(1.0f)
        .SetRealTime()
        .OnComplete({this, &UIScreen::FinishHiding});
}

void UIScreen::FinishHiding() {
    // The node goes off first, so the hook and the listeners find `IsShown()` false and may call
    // `Show` again.
    GetNode()->SetActive(false);
    OnHideCompleted();
    onScreenClose();
}

bool UIScreen::Keep(Graphic& graphic) {
    if (!isHud) {
        return false;
    }
    _hudGraphics.emplace_back(&graphic);
    return true;
}

void UIScreen::Drop(Graphic& graphic) {
    std::erase(_hudGraphics, Ref<Graphic>(&graphic));
}

} // namespace Nerith::Core
