#include "engine/base/Recycled.h"

#include <algorithm>
#include <array>
#include <memory>

namespace engine::recycled {
namespace {

constexpr std::size_t step = alignof(std::max_align_t);
constexpr std::size_t classes = largest / step;

/// Blocks are taken from the heap this many bytes at a time, or one at a time when larger.
constexpr std::size_t chunkBytes = 4096;

struct FreeBlock {
    FreeBlock* next;
};

/// The free blocks of each size class, in a list that runs through the blocks themselves.
struct FreeLists {
    std::array<FreeBlock*, classes> heads{};
    std::array<std::size_t, classes> counts{};
};

thread_local FreeLists freeLists;

std::size_t ClassOf(std::size_t bytes) {
    return (std::max<std::size_t>(bytes, 1) - 1) / step;
}

void Push(std::size_t sizeClass, void* block) {
    auto* free = static_cast<FreeBlock*>(block);
    free->next = freeLists.heads[sizeClass];
    freeLists.heads[sizeClass] = free;
    ++freeLists.counts[sizeClass];
}

/// Takes blocks of this class from the heap, enough for one chunk or `atLeast`, whichever is more.
void Grow(std::size_t sizeClass, std::size_t atLeast) {
    const std::size_t blockBytes = (sizeClass + 1) * step;
    const std::size_t count = std::max(atLeast, std::max<std::size_t>(chunkBytes / blockBytes, 1));
    auto* chunk = static_cast<std::byte*>(::operator new(count * blockBytes));
    for (std::size_t index = count; index > 0; --index) {
        Push(sizeClass, chunk + (index - 1) * blockBytes);
    }
}

} // namespace

#ifdef SKERRY_SANITIZED

void* Allocate(std::size_t bytes) {
    return ::operator new(bytes);
}

void Free(void* block, std::size_t /*bytes*/) noexcept {
    ::operator delete(block);
}

void Reserve(std::size_t /*bytes*/, std::size_t /*count*/) {}

std::size_t FreeCount(std::size_t /*bytes*/) {
    return 0;
}

#else

void* Allocate(std::size_t bytes) {
    if (bytes > largest) {
        return ::operator new(bytes);
    }
    const std::size_t sizeClass = ClassOf(bytes);
    if (freeLists.heads[sizeClass] == nullptr) {
        Grow(sizeClass, 1);
    }
    FreeBlock* block = freeLists.heads[sizeClass];
    freeLists.heads[sizeClass] = block->next;
    --freeLists.counts[sizeClass];
    return block;
}

void Free(void* block, std::size_t bytes) noexcept {
    if (block == nullptr) {
        return;
    }
    if (bytes > largest) {
        ::operator delete(block);
        return;
    }
    Push(ClassOf(bytes), block);
}

void Reserve(std::size_t bytes, std::size_t count) {
    if (bytes > largest) {
        return;
    }
    const std::size_t sizeClass = ClassOf(bytes);
    if (freeLists.counts[sizeClass] < count) {
        Grow(sizeClass, count - freeLists.counts[sizeClass]);
    }
}

std::size_t FreeCount(std::size_t bytes) {
    return bytes > largest ? 0 : freeLists.counts[ClassOf(bytes)];
}

#endif

} // namespace engine::recycled
