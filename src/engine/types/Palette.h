#pragma once

#include "engine/base/Color.h"

#include <optional>
#include <string_view>

namespace engine {

/// The colour of this name in content/settings/palette.yaml.
std::optional<Color> FindPaletteColor(std::string_view name);

} // namespace engine
