#pragma once

#include "desktop/phone/Device.h"
#include "sdk/auth/SignInPlugin.h"

namespace desktop {

/// The platform's sign-in, as a desktop plays it: a local name, or whichever failure the device
/// settings choose.
class DesktopSignIn final : public sdk::ISignInPlugin {
public:
    static void Connect();

    bool HasActivity() override;
    void LoadClass(const std::string&) override {}
    std::string getDebugInfo() override { return "a desktop's stand-in"; }
    void authenticate(bool allowInteractive, sdk::SignInAnswers answers) override;
    bool isAuthenticated() override;
    std::string getPlayerId() override;
    std::string getDisplayName() override;

private:
    void Succeed(sdk::PlatformAuthType type, const sdk::SignInAnswers& answers);
    void Fail(int code, const std::string& message, const sdk::SignInAnswers& answers);
    bool IsSignedIn() const { return Time::PreciseRealNow() >= _signedInAt; }

    Device& _device = Service<Device>();
    const SignInSettings& _settings = _device.settings.signIn;
    double _signedInAt = infinity;
};

} // namespace desktop
