/*
 * Turns layer names and numbers from content into indices from 0 to 31, and sets of them into
 * 32-bit masks. The name table is read from YAML when its service is built, and lookups in both
 * directions go through it. Numbers out of range and unknown names fail, so the shifts that build
 * a mask stay within its bits.
 */
#include "engine/scene/Layers.h"

#include "engine/scene/Content.h"
#include "engine/scene/Service.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>

namespace engine {
namespace {

struct LayerNames {
    std::array<std::string, Layers::count> names;

    LayerNames() {
        for (const auto& [name, index] : Content::ReadYaml("settings/layers.yaml").Members()) {
            // An index without an entry keeps an empty name. When two names share an index, the
            // later one replaces the earlier.
            names[ReadIndex(index)] = name;
        }
    }

    static int ReadIndex(const Value& value) {
        if (value.AsInt() < 0 || value.AsInt() >= Layers::count) {
            value.Fail(fmt::format("expected a layer from 0 to {}", Layers::count - 1));
        }
        return value.AsInt();
    }
};

} // namespace

std::optional<int> Layers::Find(std::string_view name) {
    const auto& names = Service<LayerNames>().names;
    const auto* const found = std::ranges::find(names, name);
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty() || found == names.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - names.begin());
}

int Layers::Index(std::string_view name) {
    return Read(name);
}

std::string_view Layers::Name(int index) {
    return Service<LayerNames>().names.at(index);
}

int Layers::Read(const Value& value) {
    if (value.IsNumber()) {
        return LayerNames::ReadIndex(value);
    }
    if (const std::optional<int> layer = Find(value.AsText())) {
        return *layer;
    }
    value.Fail(fmt::format("there is no layer named '{}'", value.AsText()));
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        mask.bits |= 1U << Layers::Index(name);
    }
    return mask;
}

LayerMask LayerMask::FromValue(const Value& value) {
    if (value == "all") {
        return All();
    }

    LayerMask mask;
    // A single value is treated as a list of one. Layers 0 and 3 give 1 | 8, which is 9.
    for (const Value& layer : value.IsList() ? value.Items() : std::span(&value, 1)) {
        mask.bits |= 1U << Layers::Read(layer);
    }
    return mask;
}

Value LayerMask::ToValue() const {
    if (*this == All()) {
        return "all";
    }

    Value layers = Value::List();
    for (int layer = 0; layer < Layers::count; ++layer) {
        if (Contains(layer)) {
            // A layer without a name is written as its number, which FromValue can read back.
            layers.Append(Layers::Name(layer).empty() ? Value(layer) : Layers::Name(layer));
        }
    }
    return layers;
}

} // namespace engine
