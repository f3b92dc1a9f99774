#pragma once

#include "sdk/Prelude.h"

namespace sdk {

enum class PlatformAuthType { None, Silent, Interactive };

/// How the plug-in answers a sign-in, on any thread: with one of the first two, which the third may
/// come before.
struct SignInAnswers {
    std::function<void(std::string playerId, std::string displayName, PlatformAuthType)> onSuccess;
    std::function<void(int errorCode, std::string errorMessage)> onFailed;
    std::function<void()> onUIRequired;
};

/// The device's plug-in for the platform's game service. It is called on the main thread only, and
/// may throw.
class ISignInPlugin {
public:
    virtual ~ISignInPlugin() = default;

    /// Whether there is a screen of the app for a sign-in to belong to.
    virtual bool HasActivity() = 0;

    /// Throws when the device has no such class.
    virtual void LoadClass(const std::string& name) = 0;

    virtual std::string getDebugInfo() = 0;
    virtual void authenticate(bool allowInteractive, SignInAnswers answers) = 0;
    virtual bool isAuthenticated() = 0;
    virtual std::string getPlayerId() = 0;
    virtual std::string getDisplayName() = 0;
};

} // namespace sdk
