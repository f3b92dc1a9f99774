/*
 * Puts a button, its images and its optional animation into one shared state. Changes go through
 * SetButtonState, whether they come from OnEnable with the state of the connection or from other
 * code, and the last outcome is kept so that repeats cost nothing.
 */
#include "game/screens/rewards/ButtonAccessController.h"

#include "framework/user/UserSession.h"

namespace game {

SKERRY_REGISTER(ButtonAccessController);

void ButtonAccessController::ImageToSet::Describe(Type<ImageToSet>& type) {
    type.Field("image", &ImageToSet::image).Required();
    type.Field("normalSprite", &ImageToSet::normalSprite);
    type.Field("disabledSprite", &ImageToSet::disabledSprite);
}

void ButtonAccessController::Describe(Type<ButtonAccessController>& type) {
    type.Field("disableIfNoInternet", &ButtonAccessController::disableIfNoInternet);
    type.Field("imagesToSet", &ButtonAccessController::imagesToSet);
    type.Field("button", &ButtonAccessController::button).Required();
    type.Field("buttonAnimation", &ButtonAccessController::buttonAnimation);
    type.Operation("SetButtonState", &ButtonAccessController::SetButtonState);
}

bool ButtonAccessController::HasIntenetConnection() {
    return UserSession::InternetConnection();
}

void ButtonAccessController::OnEnable() {
    if (disableIfNoInternet) {
        SetButtonState(HasIntenetConnection());
    }
}

void ButtonAccessController::SetButtonState(bool active) {
    // The state starts as true, so a first call with true returns here and leaves the images as
    // they were set up.
    if (!IsEnabled() || active == buttonState) {
        return;
    }
    // What is kept is the outcome, not the wish: asking for true while offline stores false, so
    // the next call with true is tried again.
    buttonState = active && (!disableIfNoInternet || HasIntenetConnection());

    for (const ImageToSet& entry : imagesToSet) {
        entry.image->sprite = buttonState ? entry.normalSprite : entry.disabledSprite;
    }
    button->SetInteractable(buttonState);

    if (buttonAnimation) {
        buttonAnimation->StopAnimation();
        buttonAnimation->SetEnabled(buttonState);
        buttonAnimation->PlayAnimation();
    }
}

void ButtonAccessController::GetNormalSpritesFromImages() {
    // Call this while the normal look is showing, since a dull sprite would be taken over just the
    // same.
    for (ImageToSet& entry : imagesToSet) {
        entry.normalSprite = entry.image->sprite;
    }
}

} // namespace game
