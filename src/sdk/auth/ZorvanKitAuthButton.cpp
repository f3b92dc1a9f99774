/*
 * Shows either the login button or the profile button, and hides the whole node unless the remote
 * switch is 1. Clicks go to `ZKManager`, and this class keeps no login state of its own:
 * `RefreshState` reads it afresh whenever the login state or the remote configuration changes.
 */
#include "sdk/auth/ZorvanKitAuthButton.h"

#include "sdk/core/ZKManager.h"

namespace sdk {

SKERRY_REGISTER(ZorvanKitAuthButton);

void ZorvanKitAuthButton::Describe(Type<ZorvanKitAuthButton>& type) {
    type.Field("loginButton", &ZorvanKitAuthButton::loginButton);
    type.Field("profileButton", &ZorvanKitAuthButton::profileButton);
    type.Operation("RefreshState", &ZorvanKitAuthButton::RefreshState);
}

ZorvanKitConfig& ZorvanKitAuthButton::Config() {
    return ZKManager::Instance().Config();
}

void ZorvanKitAuthButton::OnEnable() {
    // Both buttons are checked before either is subscribed, so a half-assigned component hooks up
    // no clicks at all.
    if (!loginButton || !profileButton) {
        Log::Error("ZorvanKitAuthButton.OnEnable: login button or profile button is not assigned");
        GetNode()->SetActive(false);
        return;
    }
    loginButton->onClick.Add(this, &ZorvanKitAuthButton::OnLogInClicked);
    profileButton->onClick.Add(this, &ZorvanKitAuthButton::OnProfileClicked);
}

// These subscriptions are not undone in `OnDisable`, which drops only the clicks. A node hidden by
// `RefreshState` therefore still hears of a new configuration and can show itself again.
void ZorvanKitAuthButton::OnFirstFrame() {
    Config().onLogInStateChanged.Add(this, &ZorvanKitAuthButton::OnLogInStateChanged);
    Config().remoteConfigUpdated.Add(this, &ZorvanKitAuthButton::OnRemoteConfigUpdated);
    RefreshState();
}

void ZorvanKitAuthButton::OnDisable() {
    for (const Ref<Button>& button : {loginButton, profileButton}) {
        // A button may be null here, as `OnEnable` also switches the node off when one is
        // unassigned.
        if (button) {
            button->onClick.RemoveAll(this);
        }
    }
}

void ZorvanKitAuthButton::RefreshState() {
    if (!ZKManager::Instance().IsInitialized()) {
        GetNode()->SetActive(false);
        Log::Error("[ZorvanAuth] ZorvanKit is not initialized! Please initialize ZorvanKit first.");
        return;
    }

    // Any value but 1 hides the node. In that case the two buttons keep their last state, and the
    // next refresh that shows the node sets them.
    GetNode()->SetActive(ZKManager::RemoteConfig().runtime.zorvan_auth == 1);
    if (GetNode()->IsActiveSelf()) {
        const bool isLoggedIn = ZKManager::IsZorvanAuthLoggedIn();
        loginButton->GetNode()->SetActive(!isLoggedIn);
        profileButton->GetNode()->SetActive(isLoggedIn);
    }
}

void ZorvanKitAuthButton::OnLogInClicked() {
    ZKManager::ZorvanAuthLogin();
}

void ZorvanKitAuthButton::OnProfileClicked() {
    ZKManager::ZorvanAuthProfile();
}

} // namespace sdk
