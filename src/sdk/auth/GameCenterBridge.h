/*
 * Declares a sign-in bridge made only of static members, with requests that take their answers as
 * callbacks and queries that reply at once. The queries agree with the failing requests: no one is
 * signed in, and there is no id or name.
 */
#pragma once

#include "sdk/auth/SignInPlugin.h"

namespace sdk {

/// The way to sign-in on iOS, as it is on every other platform: each request fails.
class GameCenterBridge {
public:
    using OnSuccess =
        Callback<const std::string&, const std::string&, const std::string&, PlatformAuthType>;
    using OnFailed = Callback<int, const std::string&>;

    // The code passed to onFailed by both Authenticate and ShowAuthUI.
    static constexpr int notOnIos = -999;

    static void Authenticate(const OnSuccess& onSuccess, const OnFailed& onFailed,
                             const Callback<>& onUIRequired, bool allowInteractive);
    static void ShowAuthUI(const OnSuccess& onSuccess, const OnFailed& onFailed);

    static bool IsAuthenticated() { return false; }
    // An empty optional, not an empty string, stands for having no player.
    static std::optional<std::string> GetTeamPlayerId() { return std::nullopt; }
    static std::optional<std::string> GetGamePlayerId() { return std::nullopt; }
    static std::optional<std::string> GetDisplayName() { return std::nullopt; }

    // For the native side.
    static void OnAuthSuccessCallback(const std::string& teamPlayerId,
                                      const std::string& gamePlayerId,
                                      const std::string& displayName, PlatformAuthType authType);
    static void OnAuthFailedCallback(int errorCode, const std::string& message);
    static void OnAuthUIRequiredCallback();

private:
    inline static Resettable<OnSuccess> _onSuccess;
    inline static Resettable<OnFailed> _onFailed;
    inline static Resettable<Callback<>> _onUIRequired;
};

} // namespace sdk
