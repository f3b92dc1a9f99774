/*
 * Spaces frames by sleeping up to a moving deadline, and separately times the gap between calls.
 */
#include "desktop/window/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace desktop {

void FramePacer::Wait(int framesPerSecond) {
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
    // If the next deadline has already passed, counting restarts from now, so no burst of short
    // frames follows.
    _due = std::max(_due + period, Clock::now());
    std::this_thread::sleep_until(_due);
}

float FramePacer::TakeElapsed() {
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count();
}

} // namespace desktop
