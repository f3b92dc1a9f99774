/*
 * Describes the screens shown before, during and after a run, and carries out their operations.
 * Starting is handed to the user's session, while losing and winning both retire the done button,
 * and winning also fades in the transition screen.
 */
#include "framework/screens/RunScreens.h"

#include "engine/ui/UiTweens.h"
#include "framework/screens/UIManager.h"
#include "framework/screens/UITransition.h"
#include "framework/user/User.h"
#include "framework/user/UserSession.h"

namespace Nerith::Core {
namespace {

constexpr float doneButtonFadeSeconds = 0.35f;
constexpr float finishFadeSeconds = 0.25f;
constexpr float finishFadeDelay = 1;

// Input is turned off before the fade starts, so the button cannot be pressed again during the
// 0.35 seconds in which it is still visible.
void RetireButton(Ref<FadeGroup> button) {
    button->interactable = false;
    tween::Fade(button, 0, doneButtonFadeSeconds);
}

} // namespace

SKERRY_REGISTER(UIStart);

void UIStart::Describe(Type<UIStart>& type) {
    type.Base<UIScreen>();
    type.Field("nameField", &UIStart::nameField).Required();
    type.Field("levelText", &UIStart::levelText);
    type.Operation("SetUsername", &UIStart::SetUsername);
    type.Operation("RunSession", &UIStart::RunSession);
}

void UIStart::RunSession() {
    User::GetSession()->RunGame();
}

SKERRY_REGISTER(UIStageLevel);

void UIStageLevel::Describe(Type<UIStageLevel>& type) {
    type.Base<UIScreen>();
    type.Field("levelSlider", &UIStageLevel::levelSlider);
    type.Field("currentLevel", &UIStageLevel::currentLevel);
}

SKERRY_REGISTER(UIFailed);

void UIFailed::Describe(Type<UIFailed>& type) {
    type.Base<UIScreen>();
    // Required because `Failed` uses the group without checking it; the header text is not touched
    // here and may be left out.
    type.Field("doneButtonGroup", &UIFailed::doneButtonGroup).Required();
    type.Field("headerText", &UIFailed::headerText);
    type.Operation("Failed", &UIFailed::Failed);
}

void UIFailed::Failed() {
    RetireButton(doneButtonGroup);
}

SKERRY_REGISTER(UIFinish);

void UIFinish::Describe(Type<UIFinish>& type) {
    type.Base<UIScreen>();
    type.Field("doneButtonGroup", &UIFinish::doneButtonGroup).Required();
    type.Field("headerText", &UIFinish::headerText);
    type.Operation("Complete", &UIFinish::Complete);
}

void UIFinish::Complete() {
    RetireButton(doneButtonGroup);
    // With a delay of 1 second, the button's own fade has ended well before this one begins.
    UIManager::GetModule<UITransition>()->FadeIn(finishFadeSeconds, finishFadeDelay, false);
}

} // namespace Nerith::Core
