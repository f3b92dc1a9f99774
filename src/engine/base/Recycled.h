#pragma once

#include <cstddef>
#include <new>
#include <vector>

namespace engine {

/// Memory for the small objects that come and go all through play: tweens, routines, listeners,
/// resources on their way. A freed block is kept and handed out again to the next object of its
/// size, so once a kind of object has seen its busiest moment, making one costs no trip to the
/// heap. Blocks come in steps of 16 bytes up to `largest`; a larger request goes to the heap as
/// usual. Each thread keeps its own blocks, up to a bound, and hands what it frees beyond that to
/// a depot that every thread draws on before the heap: so a block may be freed on another thread
/// than the one that made it, and the memory stays bounded by the most in use at once. None is
/// ever given back to the heap. Under the sanitizers every request goes to the heap, so that they
/// still see a block that is used after it is freed.
namespace recycled {

constexpr std::size_t largest = 4096;

void* Allocate(std::size_t bytes);
void Free(void* block, std::size_t bytes) noexcept;

} // namespace recycled

/// A base whose class and subclasses are made in recycled blocks by `new`. Blocks are aligned as
/// `std::max_align_t`; a subclass that needs more does not compile.
struct Recycled {
    static void* operator new(std::size_t bytes) { return recycled::Allocate(bytes); }
    static void* operator new(std::size_t bytes, std::align_val_t alignment) = delete;
    static void operator delete(void* block, std::size_t bytes) noexcept {
        recycled::Free(block, bytes);
    }
};

/// An allocator of recycled blocks, for `std::allocate_shared` and for containers whose size
/// comes and goes.
template <class T>
struct RecyclingAllocator {
    using value_type = T;

    RecyclingAllocator() = default;
    template <class U>
    RecyclingAllocator(const RecyclingAllocator<U>& /*other*/) noexcept {}

    T* allocate(std::size_t count) {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        return static_cast<T*>(recycled::Allocate(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept {
        recycled::Free(block, count * sizeof(T));
    }

    template <class U>
    bool operator==(const RecyclingAllocator<U>& /*other*/) const noexcept {
        return true;
    }
};

/// A list that is made and dropped all through play, as a tween's points.
template <class T>
using RecycledVector = std::vector<T, RecyclingAllocator<T>>;

} // namespace engine
