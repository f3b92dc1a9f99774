#include "engine/base/Recycled.h"

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>

namespace engine::recycled {

#ifdef SKERRY_SANITIZED

void* Allocate(std::size_t bytes) {
    return ::operator new(bytes);
}

void Free(void* block, std::size_t /*bytes*/) noexcept {
    ::operator delete(block);
}

#else

namespace {

constexpr std::size_t step = alignof(std::max_align_t);
constexpr std::size_t classes = largest / step;

/// Blocks are taken from the heap this many bytes at a time, or one at a time when larger.
constexpr std::size_t chunkBytes = 4096;

/// The most that a thread keeps free of one size. What it frees beyond goes to the depot, for any
/// thread: a block made on one thread and freed on another is not lost to the first.
constexpr std::size_t keptBytes = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

std::size_t BlockBytes(std::size_t sizeClass) {
    return (sizeClass + 1) * step;
}

std::size_t KeptBlocks(std::size_t sizeClass) {
    return std::max<std::size_t>(keptBytes / BlockBytes(sizeClass), 2);
}

/// Free blocks of each size class, in lists that run through the blocks themselves.
struct FreeLists {
    std::array<FreeBlock*, classes> heads{};
    std::array<std::size_t, classes> counts{};

    void Push(std::size_t sizeClass, void* block) {
        auto* free = static_cast<FreeBlock*>(block);
        free->next = heads[sizeClass];
        heads[sizeClass] = free;
        ++counts[sizeClass];
    }

    void* Pop(std::size_t sizeClass) {
        FreeBlock* block = heads[sizeClass];
        heads[sizeClass] = block->next;
        --counts[sizeClass];
        return block;
    }

    /// Moves up to `count` blocks of this class onto `other`.
    void Give(std::size_t sizeClass, std::size_t count, FreeLists& other) {
        for (; count > 0 && heads[sizeClass] != nullptr; --count) {
            other.Push(sizeClass, Pop(sizeClass));
        }
    }
};

thread_local FreeLists own;

/// What threads hand back beyond what they keep, and what they draw on before the heap. Never
/// destroyed, as blocks are freed until the very end of the process.
struct Depot {
    std::mutex lock;
    FreeLists lists;
};

Depot& TheDepot() {
    static auto* depot = new Depot;
    return *depot;
}

/// Takes blocks of this class from the heap, enough for one chunk.
void Grow(std::size_t sizeClass) {
    const std::size_t blockBytes = BlockBytes(sizeClass);
    const std::size_t count = std::max<std::size_t>(chunkBytes / blockBytes, 1);
    auto* chunk = static_cast<std::byte*>(::operator new(count * blockBytes));
    for (std::size_t index = count; index > 0; --index) {
        own.Push(sizeClass, chunk + (index - 1) * blockBytes);
    }
}

/// Fills an empty list from the depot, by half of what a thread keeps, or else from the heap.
void Refill(std::size_t sizeClass) {
    Depot& depot = TheDepot();
    {
        const std::scoped_lock lock(depot.lock);
        depot.lists.Give(sizeClass, KeptBlocks(sizeClass) / 2, own);
    }
    if (own.heads[sizeClass] == nullptr) {
        Grow(sizeClass);
    }
}

/// Hands half of what a thread keeps of this class to the depot.
void Spill(std::size_t sizeClass) {
    Depot& depot = TheDepot();
    const std::scoped_lock lock(depot.lock);
    own.Give(sizeClass, KeptBlocks(sizeClass) / 2, depot.lists);
}

std::size_t ClassOf(std::size_t bytes) {
    return (std::max<std::size_t>(bytes, 1) - 1) / step;
}

} // namespace

void* Allocate(std::size_t bytes) {
    if (bytes > largest) {
        return ::operator new(bytes);
    }
    const std::size_t sizeClass = ClassOf(bytes);
    if (own.heads[sizeClass] == nullptr) {
        Refill(sizeClass);
    }
    return own.Pop(sizeClass);
}

void Free(void* block, std::size_t bytes) noexcept {
    if (block == nullptr) {
        return;
    }
    if (bytes > largest) {
        ::operator delete(block);
        return;
    }
    const std::size_t sizeClass = ClassOf(bytes);
    own.Push(sizeClass, block);
    if (own.counts[sizeClass] > KeptBlocks(sizeClass)) {
        Spill(sizeClass);
    }
}

#endif

} // namespace engine::recycled
