#pragma once

#include "engine/base/Color.h"
#include "engine/base/Table.h"

#include <optional>
#include <string_view>

namespace engine {

/// What the colour names mean while one model is drawn: its own parameters first, then the colours
/// that the whole bake was asked to change, then the palette. The colour `none` leaves a shape out.
class ColorScope {
public:
    /// The outermost scope, which the others must not outlive.
    explicit ColorScope(const Table<Color>& changes);

    /// The scope of a model that is used from this one. It has no parameters yet.
    ColorScope ForSubModel() const;

    void Define(std::string_view name, std::optional<Color> color);

    /// Of a list such as "red/white", `choice` picks one, going round. Throws
    /// `std::invalid_argument` for an unknown name.
    std::optional<Color> Resolve(std::string_view names, int choice = 0) const;

    static bool IsInPalette(std::string_view name);

private:
    const Table<Color>* _changes;
    Table<std::optional<Color>> _parameters;
};

} // namespace engine
