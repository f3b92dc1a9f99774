#pragma once

#include "sdk/auth/ZorvanAuthManager.h"

namespace sdk {

/// One sign-in as the remote configuration wants it, with a limit on the wait. The automatic and
/// the manual one differ only in what they log, which is all that a subclass says.
class TimedSignIn {
public:
    static constexpr std::string_view platformName = "GPGS";

    /// The time-out cancels nothing: a late answer still signs the player in.
    static Routine Run(std::shared_ptr<TimedSignIn> signIn);

    virtual ~TimedSignIn() = default;

private:
    virtual void OnDisabled(const std::string& reason) const = 0;
    virtual void OnStarting(std::string_view allowInteractive) const = 0;
    virtual void OnAnswer(const PlatformAuthResult& result) const = 0;
    virtual void OnFinished() const {}
    virtual void OnTimedOut(float seconds) const = 0;

    bool _isAnswered = false;
};

} // namespace sdk
