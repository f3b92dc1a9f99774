/*
 * Plays the platform's sign-in by following the outcome in the device settings. authenticate
 * chooses a branch, and Succeed or Fail queues the answer on the Device, so the game hears it only
 * after the configured seconds. The state of being signed in is a point in time and not a flag:
 * the queries compare the clock with _signedInAt, which only Succeed moves.
 */
#include "desktop/phone/DesktopSignIn.h"

#include "sdk/auth/GPGSBridge.h"
#include "sdk/auth/ZorvanAuthManager.h"

namespace desktop {
namespace {

using Outcome = SignInSettings::Outcome;

constexpr const char* localPlayerId = "local-player";
constexpr const char* localPlayerName = "Player";

} // namespace

void DesktopSignIn::Connect() {
    sdk::GPGSBridge::Connect(&Service<DesktopSignIn>());
}

bool DesktopSignIn::HasActivity() {
    return _settings.outcome != Outcome::NoActivity;
}

// Silent, Fails and Throws ignore allowInteractive. The other outcomes need the player, so without
// permission they fail with silentOnly and no request for UI is queued.
void DesktopSignIn::authenticate(bool allowInteractive, sdk::SignInAnswers answers) {
    _device.journal.Record("SignIn", {{"allowInteractive", allowInteractive}});

    if (_settings.outcome == Outcome::Throws) {
        // Thrown straight at the caller after the call is journalled, and none of the answers is
        // used.
        throw std::runtime_error("The plug-in is broken");
    }
    if (_settings.outcome == Outcome::Silent) {
        Succeed(sdk::PlatformAuthType::Silent, answers);
    } else if (_settings.outcome == Outcome::Fails) {
        Fail(_settings.errorCode, _settings.errorMessage, answers);
    } else if (!allowInteractive) {
        Fail(sdk::ZorvanAuthManager::silentOnly, "The player has to be asked", answers);
    } else {
        // Queued with no delay, ahead of the result, so the game can make room for the UI first.
        _device.CallBack(0, "OnSignInUIRequired", {}, answers.onUIRequired);
        if (_settings.outcome == Outcome::Interactive) {
            Succeed(sdk::PlatformAuthType::Interactive, answers);
        } else {
            Fail(sdk::ZorvanAuthManager::cancelled, "The player declined", answers);
        }
    }
}

void DesktopSignIn::Succeed(sdk::PlatformAuthType type, const sdk::SignInAnswers& answers) {
    // The earliest success stands. Signing in at 10.0 with 0.3 seconds gives 10.3, and a second
    // try at 12.0 keeps 10.3 and not 12.3, so a repeat never signs the player out for a while.
    _signedInAt = std::min(_signedInAt, Time::PreciseRealNow() + _settings.seconds);
    _device.CallBack(_settings.seconds, "OnSignedIn", {{"type", EnumName(type)}},
                     [=] { answers.onSuccess(localPlayerId, localPlayerName, type); });
}

// Leaves _signedInAt alone, so a failed retry does not undo an earlier success.
void DesktopSignIn::Fail(int code, const std::string& message, const sdk::SignInAnswers& answers) {
    _device.CallBack(_settings.seconds, "OnSignInFailed", {{"code", code}, {"message", message}},
                     [=] { answers.onFailed(code, message); });
}

bool DesktopSignIn::isAuthenticated() {
    return _device.journal.Answer("IsSignedIn", IsSignedIn());
}

std::string DesktopSignIn::getPlayerId() {
    return _device.journal.Answer("GetPlayerId", std::string(IsSignedIn() ? localPlayerId : ""));
}

std::string DesktopSignIn::getDisplayName() {
    return _device.journal.Answer("GetDisplayName",
                                  std::string(IsSignedIn() ? localPlayerName : ""));
}

} // namespace desktop
