#pragma once

#include "engine/base/Value.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The authored files. Paths are relative to content/, with forward slashes and their extension.
class Content {
public:
    /// The folder that belongs to the running program: in the source tree, or where it is
    /// installed.
    static std::filesystem::path FindFolder();
    static const std::filesystem::path& Folder();

    static bool Exists(std::string_view path);

    /// Both throw `DataError` for a missing file. YAML is parsed once and kept for the app's life.
    static std::string ReadText(std::string_view path);
    static const Value& ReadYaml(std::string_view path);

    /// The files in `folder` and below, sorted.
    static std::vector<std::string> List(std::string_view folder);

    /// Stands in for a file, for this app only: how a test brings its own content.
    static void Provide(std::string path, std::string text);
};

} // namespace engine
