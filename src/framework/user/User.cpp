/*
 * Builds the node that carries the session, data and input, and hands out its three components.
 * Each getter goes through EnsureLayer, which takes an empty `userSession` as the sign that a new
 * layer is needed.
 */
#include "framework/user/User.h"

#include "framework/user/UserSessionSettings.h"
#include "sdk/core/ZKManager.h"

namespace Nerith::Core {

Ref<UserSession> User::GetSession() {
    EnsureLayer();
    return userSession;
}

Ref<UserData> User::GetData() {
    EnsureLayer();
    return userData;
}

Ref<UserInput> User::GetInput() {
    EnsureLayer();
    return userInput;
}

void User::OnApplicationLoaded() {
    if (*autoLoggingSettings == AutoLoggingSettings::logAtApplicationLoaded) {
        CreateLayer();
    }
}

void User::EnsureLayer() {
    if (!userSession) {
        CreateLayer();
    }
}

void User::CreateLayer() {
    const auto settings = Assets::Load<UserSessionSettings>("User Session Settings");
    autoLoggingSettings = settings->autoLoggingSettings;
    autoSessionLogout = settings->autoSessionLogout;
    logObjectAppearSettings = settings->logObjectAppearSettings;

    DestroyNow(userHolder);
    userHolder = Node::Create("User Layer");
    userHolder->SetSiblingIndex(0);

    // Assigned before the others are added, so a call to User from their creation does not build a
    // second layer.
    userSession = userHolder->AddComponent<UserSession>();
    userData = userHolder->AddComponent<UserData>();
    userInput = userHolder->AddComponent<UserInput>();
    // Starts only when all three references are set.
    userSession->StartSession();

    // Reads the static reference at each call, so it follows the newest layer and answers false
    // when there is none.
    ZKManager::Instance().isGamePaused = [] {
        return userSession && userSession->sessionState() == UserSession::SessionStates::paused;
    };

    if (*autoSessionLogout == AutoSessionLogout::never) {
        userHolder->KeepAcrossScenes();
    }
    // Comes last, so listeners get a started session and can already reach the data and input.
    OnNewSession()(userSession);
}

} // namespace Nerith::Core
