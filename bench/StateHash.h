#pragma once

#include "engine/base/Math.h"

#include <fmt/format.h>

#include <bit>
#include <cstdint>
#include <string>

namespace bench {

/// FNV-1a over the bits of vectors. Printed beside a time, it shows when a speed-up changes
/// behaviour.
class StateHash {
public:
    void Add(engine::Vector3 vector) {
        for (const float number : {vector.x, vector.y, vector.z}) {
            _hash = (_hash ^ std::bit_cast<std::uint32_t>(number)) * 0x100000001B3;
        }
    }

    std::string Text() const { return fmt::format("state {:016x}", _hash); }

private:
    std::uint64_t _hash = 0xCBF29CE484222325;
};

} // namespace bench
