#pragma once

#include "engine/base/Value.h"

#include <string_view>

namespace engine {

/// Reads a YAML document; every value remembers `file` and its line. Plain scalars become null
/// (nothing, `~`, `null`), booleans (`true`, `false`), numbers or texts; quoted ones stay texts.
/// Anchors and aliases work. Throws `DataError`.
Value ParseYaml(std::string_view text, std::string_view file);

} // namespace engine
