/*
 * Splits the indices into contiguous shares, runs the first on the calling thread and the others
 * on workers, which join as the vector is destroyed.
 */
#include "engine/base/Parallel.h"

#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

namespace engine {

void ParallelFor(int count, int maxThreads, const std::function<void(int)>& body) {
    const int shares = std::max(1, std::min(count, maxThreads));
    const auto runShare = [&](std::int64_t share) {
        // Multiplied in 64 bits: 10 indices in 3 shares give 0-2, 3-5 and 6-9.
        const std::int64_t end = count * (share + 1) / shares;
        for (std::int64_t index = count * share / shares; index < end; ++index) {
            body(static_cast<int>(index));
        }
    };

    std::vector<std::jthread> workers;
    for (int share = 1; share < shares; ++share) {
        workers.emplace_back(runShare, share);
    }
    runShare(0);
}

} // namespace engine
