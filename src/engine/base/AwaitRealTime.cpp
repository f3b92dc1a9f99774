/*
 * Polls a condition against a deadline on the steady clock, which changes to the system's time do
 * not move.
 */
#include "engine/base/AwaitRealTime.h"

#include <thread>

namespace engine {

bool AwaitRealTime(const std::function<bool()>& isDone, std::chrono::duration<double> limit,
                   const std::function<void()>& step, std::chrono::milliseconds pause) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(limit);

    // The condition is tested before the deadline, so one that already holds succeeds even with a
    // limit of 0.
    while (!isDone()) {
        if (Clock::now() >= deadline) {
            return false;
        }
        if (step) {
            step();
        }
        std::this_thread::sleep_for(pause);
    }
    return true;
}

} // namespace engine
