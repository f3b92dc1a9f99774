#pragma once

#include "framework/input/UserInput.h"
#include "framework/user/UserData.h"
#include "framework/user/UserSession.h"

namespace Nerith::Core {

/// Hands out the player's run state, wallet and touch input. They share one node, the user layer,
/// which is made at first use and by default goes with its scene: each stage has a new one, with
/// the wallet as it was stored and no listeners.
class User {
public:
    enum class AutoLoggingSettings { logAtFirstCall, logAtApplicationLoaded };
    enum class AutoSessionLogout { logoutWhenSceneChanged, never };
    enum class LogObjectAppearSettings { normal, hidden };

    static Ref<UserSession> GetSession();
    static Ref<UserData> GetData();
    static Ref<UserInput> GetInput();

    /// For what outlives scenes: raised with the session of each new layer.
    static Event<Ref<UserSession>>& OnNewSession() { return *_onNewSession; }

    /// To be called once the first scene has loaded.
    static void OnApplicationLoaded();

private:
    static void EnsureLayer();
    static void CreateLayer();

    inline static Resettable<AutoLoggingSettings> autoLoggingSettings;
    inline static Resettable<AutoSessionLogout> autoSessionLogout;
    inline static Resettable<LogObjectAppearSettings> logObjectAppearSettings;
    inline static Resettable<Event<Ref<UserSession>>> _onNewSession;

    inline static Ref<Node> userHolder;
    inline static Ref<UserSession> userSession;
    inline static Ref<UserData> userData;
    inline static Ref<UserInput> userInput;
};

} // namespace Nerith::Core
