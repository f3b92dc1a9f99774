/*
 * Takes real frame time off a clamped remainder, leaving out frames that should not count.
 */
#include "sdk/rewards/Countdown.h"

namespace sdk {

void Countdown::Reset(float seconds) {
    _duration = seconds;
    _remainingTime = std::max(seconds, 0.0f);
}

void Countdown::Run() {
    _isRunning = true;
    _shouldSkipUpdate = false;

    // Removed first, so that a repeated Run leaves just one handler.
    App::Current().onForeground.RemoveAll(this);
    App::Current().onForeground.Add(this, [this] { _shouldSkipUpdate = true; });
}

bool Countdown::Advance() {
    // The flag is read last, so frames in the background do not use it up.
    if (!_isRunning || App::Current().IsInBackground() || std::exchange(_shouldSkipUpdate, false)) {
        return false;
    }
    _remainingTime = std::max(_remainingTime - Time::RealDelta(), 0.0f);
    return true;
}

} // namespace sdk
