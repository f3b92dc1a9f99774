#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sim {

/// The component types that content can make but that none of the given run reports saw start.
/// A type that others derive from counts as run when one of them ran, so bases need no scene.
/// Throws `std::runtime_error` when a report cannot be read.
std::vector<std::string> ComponentsNeverRun(const std::vector<std::filesystem::path>& reports);

} // namespace sim
