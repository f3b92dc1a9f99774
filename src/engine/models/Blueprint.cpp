/*
 * Turns a list of shapes and named colours into meshes, once for each set of colours that is asked
 * for. Bake searches the variants made so far; on a miss BakeAnew sorts the colours into arguments
 * and palette changes, draws into a fresh sculpture and bakes that. Draw also serves models that
 * are parts of others, so it takes its colours from the brush it is handed.
 */
#include "engine/models/Blueprint.h"

#include <fmt/format.h>

namespace engine {

SKERRY_REGISTER(Blueprint);

void Blueprint::Describe(Type<Blueprint>& type) {
    type.Folder("models");
    type.Field("shapes", &Blueprint::_shapes).Required();
    type.Field("colors", &Blueprint::_parameters);
    type.Field("movable", &Blueprint::_isMovable);
    type.Field("sunBend", &Blueprint::_sunBend);
}

void Blueprint::OnEnable() {
    for (const auto& [parameter, color] : _parameters) {
        if (color != "none" && !ColorScope::IsInPalette(color)) {
            throw DataError(fmt::format("unknown colour '{}' for '{}'", color, parameter));
        }
    }
}

const BakedModel& Blueprint::Bake(const Table<Color>& colors) {
    for (const Variant& variant : _variants) {
        if (std::ranges::equal(variant.colors, colors)) {
            return variant.model;
        }
    }
    // A list does not move its elements, so references handed out earlier stay valid. If baking
    // throws, nothing is added.
    return _variants.emplace_back(Variant{colors, BakeAnew(colors)}).model;
}

BakedModel Blueprint::BakeAnew(const Table<Color>& colors) const {
    // The same for every model, so that its variants differ in nothing but colour.
    constexpr std::uint64_t seed = 1;

    Arguments arguments;
    Table<Color> paletteChanges;
    for (const auto& [name, color] : colors) {
        // A parameter wins over a palette colour of the same name.
        if (_parameters.Contains(name)) {
            arguments[name] = color;
        } else if (ColorScope::IsInPalette(name)) {
            paletteChanges[name] = color;
        } else {
            throw DataError(fmt::format("{} has no colour '{}'", Label(), name));
        }
    }

    Sculpture sculpture(Sculpture::Layout::Model);
    const ColorScope palette(paletteChanges);
    Random random(seed);
    Draw(Brush(sculpture, palette, random), arguments, {});
    return BakedModel(sculpture);
}

void Blueprint::Draw(const Brush& brush, const Arguments& arguments,
                     const Occurrence& occurrence) const {
    const ColorScope palette = brush.Colors().ForSubModel();
    ColorScope colors = palette;
    for (const auto& [parameter, color] : _parameters) {
        // Looked up in palette and not in colors, so one parameter's default cannot refer to
        // another parameter.
        colors.Define(parameter, palette.Resolve(color));
    }
    for (const auto& [parameter, color] : arguments) {
        if (!_parameters.Contains(parameter)) {
            throw std::invalid_argument(fmt::format("{} has no colour '{}'", Label(), parameter));
        }
        colors.Define(parameter, color);
    }

    const Finish finish{.isClean = _isMovable, .sunBend = _sunBend};
    DrawShapes(_shapes.Shapes(), brush.With(colors).With(finish), occurrence);
}

} // namespace engine
