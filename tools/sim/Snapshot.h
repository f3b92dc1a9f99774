#pragma once

#include "engine/base/Value.h"

#include <filesystem>
#include <string>

namespace sim {

/// The running nodes as a tree, each with its pose and its components' described fields.
engine::Value DumpScene();

/// A digest of that tree. Two runs that went alike have the same one.
std::string StateHash();

/// A digest of every key and value in the preferences, flushed or not.
std::string PreferencesHash();

/// Throws `std::runtime_error` when the file cannot be written.
void WriteJsonFile(const std::filesystem::path& file, const engine::Value& value);

} // namespace sim
