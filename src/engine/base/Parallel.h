#pragma once

#include <functional>

namespace engine {

/// Calls `body` with every index from 0 up to `count`, on at most `maxThreads` threads, and returns
/// when all calls have. `body` must not throw, nor touch the scene or any `Ref`.
void ParallelFor(int count, int maxThreads, const std::function<void(int)>& body);

} // namespace engine
