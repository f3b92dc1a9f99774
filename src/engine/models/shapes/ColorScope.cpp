/*
 * Turns a colour name, or one name picked from a list, into a colour by asking three tables in
 * turn, where the first to know the name wins.
 */
#include "engine/models/shapes/ColorScope.h"

#include "engine/scene/Content.h"
#include "engine/types/Codec.h"

#include <fmt/format.h>

namespace engine {

namespace {

const Value* FindInPalette(std::string_view name) {
    return Content::ReadYaml("settings/palette.yaml").Find(name);
}

std::string_view Chosen(std::string_view names, int choice) {
    // With "red/white/blue" and a choice of 4, the remainder is 1, so one name is skipped and
    // "white" is picked.
    const auto count = std::ranges::count(names, '/') + 1;
    for (auto skipped = choice % count; skipped > 0; --skipped) {
        names.remove_prefix(names.find('/') + 1);
    }
    return names.substr(0, names.find('/'));
}

} // namespace

ColorScope::ColorScope(const Table<Color>& changes) : _changes(&changes) {}

ColorScope ColorScope::ForSubModel() const {
    return ColorScope(*_changes);
}

void ColorScope::Define(std::string_view name, std::optional<Color> color) {
    _parameters[name] = color;
}

std::optional<Color> ColorScope::Resolve(std::string_view names, int choice) const {
    const std::string_view name = Chosen(names, choice);
    if (name == "none") {
        return std::nullopt;
    }
    // A parameter may be known and yet hold no colour; that answer counts, and the search does not
    // go on to the later tables.
    if (const std::optional<Color>* parameter = _parameters.Find(name)) {
        return *parameter;
    }
    if (const Color* changed = _changes->Find(name)) {
        return *changed;
    }
    if (const Value* listed = FindInPalette(name)) {
        return ReadAs<Color>(*listed);
    }
    throw std::invalid_argument(fmt::format("unknown colour '{}'", name));
}

bool ColorScope::IsInPalette(std::string_view name) {
    return FindInPalette(name) != nullptr;
}

} // namespace engine
