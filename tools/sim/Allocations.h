#pragma once

#include <cstdint>

namespace sim {

/// How many times the calling thread has used `new`. Always 0 under the sanitizers, which need
/// the allocator for themselves.
std::uint64_t AllocationCount();

} // namespace sim
