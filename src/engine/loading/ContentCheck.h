#pragma once

#include <string>
#include <vector>

namespace engine {

/// Loads every content file and resolves every reference, without running any component. Gives
/// one line for each different error.
std::vector<std::string> CheckContent();

} // namespace engine
