/*
 * Counts each thread's use of the global operator new by replacing it, and its matching deletes,
 * with malloc and free.
 */
#include "sim/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::uint64_t allocationCount = 0;

} // namespace

std::uint64_t sim::AllocationCount() {
    return allocationCount;
}

#ifndef SKERRY_SANITIZED

void* operator new(std::size_t size) {
    ++allocationCount;
    // new must not return null, even for zero bytes.
    if (void* memory = std::malloc(size > 0 ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

#endif
