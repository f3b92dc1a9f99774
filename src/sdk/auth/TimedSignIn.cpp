/*
 * Runs one sign-in attempt as a routine: it waits for the SDK, reads the remote configuration,
 * asks ZorvanAuthManager, then waits for an answer or the deadline. The subclass is told of each
 * stage.
 */
#include "sdk/auth/TimedSignIn.h"

#include "engine/base/Text.h"
#include "sdk/auth/ZorvanAuthSettings.h"
#include "sdk/core/ZorvanKit.h"

namespace sdk {

Routine TimedSignIn::Run(std::shared_ptr<TimedSignIn> signIn) {
    co_await Until(ZorvanKit::isInitialized);

    const auto config = ZorvanAuthRemoteConfig::FromJson(ZorvanKit::gameConfig().zorvanAuthConfig);
    if (config.Enabled == 0) {
        signIn->OnDisabled(fmt::format(
            "{} disabled via remote config, sending event: pauth_disabled", platformName));
        ZorvanKit::trackEvent("pauth_disabled");
        co_return;
    }

    // The answer may come after this routine has ended, so it shares the attempt.
    const auto onAnswer = [signIn](const PlatformAuthResult& result) {
        // The answer may come before Authenticate returns, as some failures do, and the wait below
        // then ends at once.
        signIn->_isAnswered = true;
        signIn->OnAnswer(result);
    };
    const bool allowInteractive = config.InteractiveEnabled != 0;
    signIn->OnStarting(text::TrueOrFalse(allowInteractive));
    ZorvanAuthManager::Authenticate(ZorvanAuthManager::OnComplete::Unowned(onAnswer),
                                    allowInteractive);

    // A time-out of 0 or less falls back to the default, so that the wait does not end at once.
    const float timeout =
        config.Timeout > 0 ? config.Timeout : ZorvanAuthRemoteConfig::Default().Timeout;
    const double deadline = Time::PreciseNow() + timeout;
    co_await Until(
        [signIn, deadline] { return signIn->_isAnswered || Time::PreciseNow() >= deadline; });

    // The flag decides, not the clock, so an answer that arrives just at the deadline still
    // counts.
    if (signIn->_isAnswered) {
        signIn->OnFinished();
    } else {
        signIn->OnTimedOut(timeout);
        ZorvanKit::trackEvent("pauth_timeout");
    }
}

} // namespace sdk
