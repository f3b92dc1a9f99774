/*
 * Counts the store's flushes through Preferences::OnStoring and, at the chosen one, starts a
 * thread that sends SIGKILL after a seeded delay.
 */
#include "sim/FlushKiller.h"

#include "engine/base/Random.h"
#include "engine/platform/Preferences.h"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace sim {

using namespace engine;

namespace {

/// About as long as a flush takes on a local disk.
constexpr int longestDelayMicroseconds = 3000;

} // namespace

FlushKiller::FlushKiller(int flush, std::uint64_t seed) : _flushesToGo(flush), _seed(seed) {
    Preferences::OnStoring().Add(this, &FlushKiller::OnStoring);
}

void FlushKiller::OnStoring() {
    // With 3, the third call reaches zero; later calls go below it and return.
    if (--_flushesToGo != 0) {
        return;
    }

    Random random(_seed);
    const std::chrono::microseconds delay(random.Range(0, longestDelayMicroseconds));
    // Detached, so the flush goes on while the thread sleeps.
    std::thread([delay] {
        std::this_thread::sleep_for(delay);
        kill(getpid(), SIGKILL);
    }).detach();
}

} // namespace sim
