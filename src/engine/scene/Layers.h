#pragma once

#include "engine/base/Value.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace engine {

/// The names of the 32 layers that a node can be on, from content/settings/layers.yaml.
class Layers {
public:
    static constexpr int count = 32;

    static std::optional<int> Find(std::string_view name);

    /// Throws for an unknown name.
    static int Index(std::string_view name);

    /// Empty for a layer that has none.
    static std::string_view Name(int index);

    /// From a name or a number in content.
    static int Read(const Value& value);
};

/// A set of layers. In content: a layer's name, a list of them, or `all`.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0U}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    static LayerMask FromValue(const Value& value);
    Value ToValue() const;

    bool Contains(int layer) const { return ((bits >> layer) & 1U) != 0; }
    bool operator==(const LayerMask&) const = default;
};

} // namespace engine
