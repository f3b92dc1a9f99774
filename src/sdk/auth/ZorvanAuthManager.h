#pragma once

#include "sdk/auth/SignInPlugin.h"

namespace sdk {

enum class AuthPlatform { None, iOS, Android };

struct PlatformAuthResult {
    bool Success = false;
    PlatformAuthType AuthType = PlatformAuthType::None;
    std::string PlayerId;
    std::string GamePlayerId;
    std::string DisplayName;
    std::string ErrorMessage;
    int ErrorCode = 0;
};

/// Signs the player in to the platform's game service, one attempt at a time, and reports each step
/// as an analytics event.
class ZorvanAuthManager {
public:
    using OnComplete = Callback<const PlatformAuthResult&>;

    static constexpr AuthPlatform Platform = AuthPlatform::Android;

    static constexpr int silentOnly = -1;
    static constexpr int cancelled = -2;
    static constexpr int disabledInSettings = -2;
    static constexpr int alreadyInProgress = -50;

    /// `onComplete` runs exactly once, and may start another attempt.
    static void Authenticate(OnComplete onComplete, bool allowInteractive);
    static void ShowAuthUI(OnComplete onComplete);

    /// For a game that does not sign in by itself: waits for the SDK, and then for the answer.
    static Routine Authenticate();

    static bool IsAuthenticated() { return _player->Success; }
    static const std::string& PlayerId() { return _player->PlayerId; }
    static const std::string& GamePlayerId() { return _player->GamePlayerId; }
    static const std::string& DisplayName() { return _player->DisplayName; }
    static PlatformAuthType LastAuthType() { return _player->AuthType; }

    static void OnAndroidAuthSuccess(const std::string& playerId, const std::string& displayName,
                                     PlatformAuthType authType);
    static void OnAndroidAuthFailed(int errorCode, const std::string& errorMessage);
    static void OnAndroidAuthUIRequired();

private:
    static bool Begin(OnComplete onComplete);
    static void AskPlugin(bool allowInteractive);
    static void CompleteWithFailure(const std::string& message, int code);

    inline static Resettable<PlatformAuthResult> _player;
    inline static Resettable<bool> _authInProgress;
    inline static Resettable<OnComplete> _onComplete;
};

} // namespace sdk
