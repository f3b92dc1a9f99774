#pragma once

#include "framework/Prelude.h"

#include <algorithm>
#include <vector>

namespace Nerith::Core {

/// A list that is an asset, shared by the scene objects that refer to it. Content names a
/// registered subclass. It outlives scenes; a set of `Ref`s forgets the objects that are gone.
template <class T>
class RuntimeSet : public Asset {
public:
    void Add(const T& item) {
        if (std::ranges::find(GetItems(), item) == items.end()) {
            items.push_back(item);
        }
    }

    void Remove(const T& item) { std::erase(items, item); }

    /// The live list.
    std::vector<T>& GetItems() {
        if constexpr (requires { RemoveEmpty(items); }) {
            RemoveEmpty(items);
        }
        return items;
    }

private:
    std::vector<T> items;
};

} // namespace Nerith::Core
