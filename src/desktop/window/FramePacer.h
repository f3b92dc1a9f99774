#pragma once

#include <chrono>

namespace desktop {

/// Keeps frames from coming faster than a rate, and measures the time between them.
class FramePacer {
public:
    /// Sleeps until the next frame is due. A late frame is not made up for.
    void Wait(int framesPerSecond);

    /// The seconds since the last call.
    float TakeElapsed();

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _due = Clock::now();
    Clock::time_point _lastFrame = Clock::now();
};

} // namespace desktop
