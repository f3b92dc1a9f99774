#pragma once

#include "engine/base/Object.h"

#include <cstdint>

namespace sim {

/// Kills the process, as the system would, at a random moment of the few milliseconds that follow
/// the start of one flush of the store: mostly while it writes.
class FlushKiller : public engine::Object {
public:
    /// `flush` counts from 1. The seed picks the moment.
    FlushKiller(int flush, std::uint64_t seed);

private:
    void OnStoring();

    int _flushesToGo;
    std::uint64_t _seed;
};

} // namespace sim
