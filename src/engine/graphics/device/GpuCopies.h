#pragma once

#include "engine/base/Object.h"

#include <bit>
#include <unordered_map>

namespace engine {

/// The objects that the device keeps for assets, each for as long as its asset lives.
template <class T>
class GpuCopies {
public:
    T& Of(const Object& asset) { return _copies[std::bit_cast<std::uint64_t>(asset.Id())]; }

    void DropOrphans() {
        std::erase_if(_copies, [](const auto& entry) {
            return !std::bit_cast<ObjectId>(entry.first).IsAlive();
        });
    }

private:
    std::unordered_map<std::uint64_t, T> _copies;
};

} // namespace engine
