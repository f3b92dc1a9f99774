/*
 * Starts the automatic sign-in if the settings and the active scene allow it, and logs the reason
 * if not. The work is done by TimedSignIn, in a routine on a node made for it, which is destroyed
 * when the routine ends.
 */
#include "sdk/auth/ZorvanAuthAutoInit.h"

#include "sdk/auth/TimedSignIn.h"
#include "sdk/auth/ZorvanAuthSettings.h"

namespace sdk {
namespace {

class AutomaticSignIn final : public TimedSignIn {
    void OnDisabled(const std::string& reason) const override {
        ZorvanAuthLogger::Log("[ZorvanAuth] " + reason);
    }

    void OnStarting(std::string_view allowInteractive) const override {
        ZorvanAuthLogger::Log(
            fmt::format("[ZorvanAuth] Starting {0} auto-login (allowInteractive: {1})...",
                        platformName, allowInteractive));
    }

    // This may run after OnTimedOut, when the runner is already gone, so it uses nothing but the
    // result.
    void OnAnswer(const PlatformAuthResult& result) const override {
        if (result.Success) {
            ZorvanAuthLogger::Log("[ZorvanAuth] Auto-login successful! PlayerId: " +
                                  result.PlayerId + ", DisplayName: " + result.DisplayName);
        } else {
            ZorvanAuthLogger::Log(fmt::format("[ZorvanAuth] Auto-login failed: {0} (Code: {1})",
                                              result.ErrorMessage, result.ErrorCode));
        }
    }

    void OnTimedOut(float seconds) const override {
        ZorvanAuthLogger::LogWarning(fmt::format(
            "[ZorvanAuth] {0} auto-login timed out after {1}s, sending event: pauth_timeout",
            platformName, seconds));
    }
};

} // namespace

void ZorvanAuthAutoInit::OnFirstSceneLoaded() {
    const Ref<ZorvanAuthSettings> settings = ZorvanAuthSettings::Instance();

    // ZorvanAuthManager's own routine tests this setting the other way round, so the automatic and
    // the manual sign-in do not both run.
    if (!settings->AutoLogin()) {
        ZorvanAuthLogger::Log("[ZorvanAuth] AutoLogin disabled, skipping automatic authentication");
    } else if (Scenes::ActiveIndex() != 0) {
        ZorvanAuthLogger::Log("[ZorvanAuth] Not on first scene (index 0), skipping auto-login");
    } else if (!settings->EnableAndroid()) {
        ZorvanAuthLogger::Log(
            "[ZorvanAuth] Android platform disabled in config, skipping auto-login");
    } else {
        ZorvanAuthLogger::Log("[ZorvanAuth] AutoLogin enabled, starting authentication...");
        // The routine needs a component to run on, and the runner's OnCreate keeps the node when
        // the scene changes.
        const auto runner =
            Node::Create("ZorvanAuthAutoLogin")->AddComponent<ZorvanAuthLoginRunner>();
        runner->Start(runner->SignIn());
    }
}

SKERRY_REGISTER(ZorvanAuthLoginRunner);

Routine ZorvanAuthLoginRunner::SignIn() {
    co_await TimedSignIn::Run(std::make_shared<AutomaticSignIn>());
    // Reached after a time-out and when sign-in is disabled too. A late answer is not lost, since
    // its callback shares the attempt and not this node.
    Destroy(GetNode());
}

} // namespace sdk
