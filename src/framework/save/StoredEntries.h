#pragma once

#include "framework/Prelude.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Nerith::Core {

/// Why one entry of a stored list cannot be loaded, or nothing once it has been.
using EntryFault = std::optional<std::string>;

/// Loads the entries of a stored list one at a time, so that one which cannot be loaded costs only
/// itself: it is left out, the others load, and one warning tells how many were left out and why
/// the first was.
template <class Entry, class LoadOne>
void LoadEachEntry(std::string_view list, const std::vector<Entry>& entries, LoadOne loadOne) {
    int leftOut = 0;
    std::string firstFault;
    for (const Entry& entry : entries) {
        if (EntryFault fault = loadOne(entry)) {
            if (leftOut++ == 0) {
                firstFault = std::move(*fault);
            }
        }
    }
    if (leftOut > 0) {
        Log::Warning("{} of the {} entries of {} were left out, the first for {}", leftOut,
                     entries.size(), list, firstFault);
    }
}

} // namespace Nerith::Core
