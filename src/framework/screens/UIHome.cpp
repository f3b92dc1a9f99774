#include "framework/screens/UIHome.h"

#include "framework/adverts/AdvertisingAdapter.h"
#include "framework/user/User.h"
#include "framework/user/UserSession.h"

namespace Nerith::Core {

SKERRY_REGISTER(UIHome);

void UIHome::Describe(Type<UIHome>& type) {
    type.Base<UIScreen>();
    type.Operation("ClickResume", &UIHome::ClickResume);
    type.Operation("ClickHome", &UIHome::ClickHome);
}

void UIHome::OnCollected() {
    App::Current().onBackground.Add(this, &UIHome::OnBackground);
}

void UIHome::OnBackground() {
    if (!AdvertisingAdapter::isADPlaying() && User::GetSession()->IsRunning()) {
        Show();
    }
}

void UIHome::Show() {
    // Left to run, the fade of a Resume just before would hide the only way out of this pause.
    if (IsShown() && !canvas->interactable) {
        tween::Kill(canvas);
        GetNode()->SetActive(false);
    }

    UIScreen::Show();
    User::GetSession()->PauseGame();
}

void UIHome::Hide() {
    UIScreen::Hide();
    User::GetSession()->ResumeGame();
}

} // namespace Nerith::Core
