/*
 * Answers both sign-in requests with a failure before they return, so a caller gets its result
 * without waiting. The entries for the native side log what they are given and pass it on
 * unchanged to the static callbacks.
 */
#include "sdk/auth/GameCenterBridge.h"

#include "sdk/auth/ZorvanAuthSettings.h"

namespace sdk {

// Only onFailed is used: the success and UI callbacks and the interactive flag make no difference
// here.
void GameCenterBridge::Authenticate(const OnSuccess&, const OnFailed& onFailed, const Callback<>&,
                                    bool) {
    ZorvanAuthLogger::Log("[GameCenterBridge] Authenticate called in non-iOS environment");
    onFailed(notOnIos, "Not running on iOS device");
}

void GameCenterBridge::ShowAuthUI(const OnSuccess&, const OnFailed& onFailed) {
    ZorvanAuthLogger::Log("[GameCenterBridge] ShowAuthUI called in non-iOS environment");
    onFailed(notOnIos, "Not running on iOS device");
}

void GameCenterBridge::OnAuthSuccessCallback(const std::string& teamPlayerId,
                                             const std::string& gamePlayerId,
                                             const std::string& displayName,
                                             PlatformAuthType authType) {
    // The type is logged as its number, so Silent shows as 1 and Interactive as 2.
    ZorvanAuthLogger::Log(
        "[GameCenterBridge] OnAuthSuccessCallback - teamPlayerId: " + teamPlayerId + ", " +
        fmt::format("gamePlayerId: {0}, displayName: {1}, authType: {2}", gamePlayerId, displayName,
                    static_cast<int>(authType)));
    (*_onSuccess)(teamPlayerId, gamePlayerId, displayName, authType);
}

void GameCenterBridge::OnAuthFailedCallback(int errorCode, const std::string& message) {
    ZorvanAuthLogger::Log(
        fmt::format("[GameCenterBridge] OnAuthFailedCallback - errorCode: {0}, message: {1}",
                    errorCode, message));
    (*_onFailed)(errorCode, message);
}

void GameCenterBridge::OnAuthUIRequiredCallback() {
    ZorvanAuthLogger::Log("[GameCenterBridge] OnAuthUIRequiredCallback");
    (*_onUIRequired)();
}

} // namespace sdk
