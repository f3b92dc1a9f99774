/*
 * Registers start-up callbacks in two groups, around the loading of the first scene, without
 * running any of them itself.
 */
#include "game/app/Boot.h"

#include "framework/user/User.h"
#include "sdk/auth/SignInMainThreadDispatcher.h"
#include "sdk/auth/ZorvanAuthAutoInit.h"
#include "sdk/core/ZKMainThreadDispatcher.h"
#include "sdk/core/ZorvanKit.h"

namespace game {

void Boot(App& app) {
    // The SDK and both dispatchers are set up before a scene exists, so scene components can count
    // on them.
    app.onBeforeFirstScene.Add(Callback<>::Unowned(ZKMainThreadDispatcher::RuntimeInitialize));
    app.onBeforeFirstScene.Add(Callback<>::Unowned(ZorvanKitApp::init));
    app.onBeforeFirstScene.Add(Callback<>::Unowned(SignInMainThreadDispatcher::Initialize));
    app.onAfterFirstScene.Add(Callback<>::Unowned(ZorvanAuthAutoInit::OnFirstSceneLoaded));
    app.onAfterFirstScene.Add(Callback<>::Unowned(User::OnApplicationLoaded));
}

void ZorvanKitApp::init() {
    ZorvanKit::init({.appKey = SKERRY_APP_KEY});
}

} // namespace game
