/*
 * Reads the calling thread's CPU clock and joins seconds and nanoseconds into one number.
 */
#include "engine/base/ProcessorTime.h"

#include <ctime>

namespace engine {

double ThreadProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace engine
