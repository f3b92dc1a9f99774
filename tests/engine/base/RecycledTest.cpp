#include "engine/base/Recycled.h"

#include "sim/Allocations.h"

#include <gtest/gtest.h>

#include <semaphore>
#include <thread>
#include <vector>

namespace engine {
namespace {

struct alignas(2 * alignof(std::max_align_t)) OverAligned : Recycled {
    float lanes[8];
};

template <class T>
concept MadeByNew = requires { new T; };

static_assert(!MadeByNew<OverAligned>, "A block is no more aligned than max_align_t");

// The main thread makes what another thread frees, round after round, as when a callback is sent
// to a worker and dropped there. The freed blocks must come back to the maker, not pile up on the
// thread that freed them while the maker takes more from the heap each round: all the later rounds
// together take less from the heap than a single round would from nothing.
TEST(RecycledTest, BlocksFreedOnAnotherThreadAreMadeAgainByTheFirst) {
    constexpr std::size_t bytes = 48;
    constexpr int rounds = 12;
    constexpr int warmUpRounds = 2;
    std::vector<void*> blocks(5000);

    std::binary_semaphore made{0};
    std::binary_semaphore freed{0};
    std::jthread freer([&] {
        for (int round = 0; round < rounds; ++round) {
            made.acquire();
            for (void* block : blocks) {
                recycled::Free(block, bytes);
            }
            freed.release();
        }
    });

    std::uint64_t heapUsesAfterWarmUp = 0;
    for (int round = 0; round < rounds; ++round) {
        const std::uint64_t before = sim::AllocationCount();
        for (void*& block : blocks) {
            block = recycled::Allocate(bytes);
        }
        if (round >= warmUpRounds) {
            heapUsesAfterWarmUp += sim::AllocationCount() - before;
        }
        made.release();
        freed.acquire();
    }
    // The heap gives no more than `largest` bytes of blocks at a time.
    const std::size_t oneRoundFromNothing = blocks.size() * bytes / recycled::largest;
    EXPECT_LT(heapUsesAfterWarmUp, oneRoundFromNothing);
}

} // namespace
} // namespace engine
