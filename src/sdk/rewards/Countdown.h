#pragma once

#include "sdk/Prelude.h"

namespace sdk {

/// Counts real time down, but not the time that the app spends in the background.
class Countdown : public Object {
public:
    /// Sets the length without starting.
    void Reset(float seconds);
    void Run();
    void Stop() { _isRunning = false; }

    /// For every frame. Gives whether the frame counted.
    bool Advance();

    bool IsRunning() const { return _isRunning; }
    float Remaining() const { return _remainingTime; }
    float Duration() const { return _duration; }

private:
    float _duration = 0;
    float _remainingTime = 0;
    bool _isRunning = false;
    bool _shouldSkipUpdate = false; ///< The first frame back is as long as the absence.
};

} // namespace sdk
