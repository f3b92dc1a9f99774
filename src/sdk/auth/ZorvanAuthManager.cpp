/*
 * Allows one platform sign-in at a time and keeps its outcome. Both requests go through Begin,
 * which stores the callback and claims the attempt, and then through AskPlugin to the bridge. The
 * bridge's answers end the attempt, record or clear the player, send an event and call the stored
 * callback once. The routine without arguments is the manual way in, with a time limit from
 * TimedSignIn.
 */
#include "sdk/auth/ZorvanAuthManager.h"

#include "engine/base/Text.h"
#include "sdk/auth/GPGSBridge.h"
#include "sdk/auth/TimedSignIn.h"
#include "sdk/auth/ZorvanAuthSettings.h"
#include "sdk/core/ZorvanKit.h"

namespace sdk {
namespace {

void LogDiagnosis(const std::string& line) {
    ZorvanAuthLogger::Log("[GPGS_DIAG] " + line);
}

class ManualSignIn final : public TimedSignIn {
    void OnDisabled(const std::string& reason) const override {
        LogDiagnosis("[PlatformAuth] " + reason);
    }

    void OnStarting(std::string_view allowInteractive) const override {
        LogDiagnosis(fmt::format("[PlatformAuth] Starting {0} auth (allowInteractive: {1})",
                                 platformName, allowInteractive));
    }

    void OnAnswer(const PlatformAuthResult& result) const override {
        LogDiagnosis(fmt::format("[PlatformAuth] Auth result: Success={0}, Type={1}, PlayerId={2}",
                                 text::TrueOrFalse(result.Success), EnumName(result.AuthType),
                                 result.PlayerId));
    }

    // Logs what the manager now holds, after OnAnswer has logged the answer itself. It is not
    // called after a time-out.
    void OnFinished() const override {
        LogDiagnosis(fmt::format("[PlatformAuth] Auth finished. Authenticated: {0}, PlayerId: {1}",
                                 text::TrueOrFalse(ZorvanAuthManager::IsAuthenticated()),
                                 ZorvanAuthManager::PlayerId()));
    }

    void OnTimedOut(float seconds) const override {
        LogDiagnosis(fmt::format(
            "[PlatformAuth] {0} authentication timed out after {1}s, sending event: pauth_timeout",
            platformName, seconds));
    }
};

} // namespace

void ZorvanAuthManager::Authenticate(OnComplete onComplete, bool allowInteractive) {
    if (Begin(std::move(onComplete))) {
        LogDiagnosis(fmt::format(
            "[PlatformAuth/Android] Starting GPGS authentication (allowInteractive: {0})",
            text::TrueOrFalse(allowInteractive)));
        ZorvanKit::trackEvent("pauth_started");
        AskPlugin(allowInteractive);
    }
}

// Always asks for an interactive sign-in, and unlike Authenticate sends no pauth_started event.
void ZorvanAuthManager::ShowAuthUI(OnComplete onComplete) {
    if (Begin(std::move(onComplete))) {
        LogDiagnosis("[PlatformAuth/Android] Showing GPGS auth UI (triggering interactive auth)");
        AskPlugin(true);
    }
}

Routine ZorvanAuthManager::Authenticate() {
    if (ZorvanAuthSettings::Instance()->AutoLogin()) {
        LogDiagnosis("[PlatformAuth] AutoLogin is enabled, skip manual login.");
    } else {
        co_await TimedSignIn::Run(std::make_shared<ManualSignIn>());
    }
}

// When this returns false, onComplete has already been answered, and the caller must do nothing
// more.
bool ZorvanAuthManager::Begin(OnComplete onComplete) {
    // The second request is answered through its own callback, so the first one's callback and the
    // current player stay as they are.
    if (*_authInProgress) {
        LogDiagnosis("[PlatformAuth] Authentication already in progress");
        onComplete(
            {.ErrorMessage = "Authentication already in progress", .ErrorCode = alreadyInProgress});
        return false;
    }

    // Stored before the settings are checked, because CompleteWithFailure answers through it.
    _onComplete = std::move(onComplete);
    if (!ZorvanAuthSettings::Instance()->EnableAndroid()) {
        LogDiagnosis("[PlatformAuth] Android disabled in ZorvanAuthSettings");
        CompleteWithFailure("Android authentication disabled", disabledInSettings);
        return false;
    }

    // Set before the plug-in is asked, as the bridge may report a failure within that very call.
    // Set afterwards, it would stay true and block every later attempt.
    _authInProgress = true;
    return true;
}

void ZorvanAuthManager::AskPlugin(bool allowInteractive) {
    GPGSBridge::Authenticate({OnAndroidAuthSuccess, OnAndroidAuthFailed, OnAndroidAuthUIRequired},
                             allowInteractive);
}

void ZorvanAuthManager::OnAndroidAuthSuccess(const std::string& playerId,
                                             const std::string& displayName,
                                             PlatformAuthType authType) {
    // The plug-in gives a single id, which fills both id fields.
    const PlatformAuthResult result{true, authType, playerId, playerId, displayName};
    // Cleared before the callback runs, so that the callback may start another sign-in.
    _authInProgress = false;
    _player = result;

    LogDiagnosis("[PlatformAuth/Android] Authenticated! PlayerId: " + playerId +
                 ", DisplayName: " + displayName);
    ZorvanKit::trackEvent("pauth_success", authType == PlatformAuthType::Silent ? 1 : 0, playerId,
                          playerId);
    // The slot is emptied before the call. A callback that starts a new sign-in can then store its
    // own without having it wiped.
    std::exchange(*_onComplete, {})(result);
}

void ZorvanAuthManager::OnAndroidAuthFailed(int errorCode, const std::string& errorMessage) {
    _authInProgress = false;
    LogDiagnosis(
        fmt::format("[PlatformAuth/Android] Authentication failed. Code: {0}, Message: {1}",
                    errorCode, errorMessage));

    // These two outcomes are sent with a short reason only. The others carry the code and the
    // message, with "unknown" for an empty one, though the caller still gets the empty message.
    if (errorCode == cancelled || errorCode == silentOnly) {
        ZorvanKit::trackEvent("pauth_failed", errorCode == cancelled ? "cancelled" : "silent_only");
    } else {
        ZorvanKit::trackEvent("pauth_failed", errorCode, "error",
                              errorMessage.empty() ? "unknown" : errorMessage);
    }
    CompleteWithFailure(errorMessage, errorCode);
}

// The attempt stays in progress here, since a success or a failure is still to come.
void ZorvanAuthManager::OnAndroidAuthUIRequired() {
    LogDiagnosis("[PlatformAuth/Android] UI required for authentication");
    ZorvanKit::trackEvent("pauth_ui_required");
}

void ZorvanAuthManager::CompleteWithFailure(const std::string& message, int code) {
    // Any failure that gets this far forgets a player who signed in earlier, even when sign-in is
    // merely disabled in the settings.
    _player = PlatformAuthResult{};
    std::exchange(*_onComplete, {})({.ErrorMessage = message, .ErrorCode = code});
}

} // namespace sdk
