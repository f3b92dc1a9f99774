#pragma once

#include "engine/models/shapes/ShapeLine.h"

namespace engine {

/// Reads one line: its kind, what that kind takes, and then options in any order. Throws
/// `std::invalid_argument`, saying what is wrong.
ShapeLine ReadShape(std::string_view line);

} // namespace engine
