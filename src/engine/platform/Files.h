#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The files in the game's data folder. They go by bare names, which may come from outside: one
/// that could lead anywhere else ("../x", "a/b", "") is refused. Any thread may use these.
class Files {
public:
    /// The host calls this before the app starts. Until then there are no files and writes fail.
    static void SetDataFolder(const std::filesystem::path& folder);
    static std::filesystem::path DataFolder();

    /// Where the file of this name is or would be; nothing for a name that is refused.
    static std::optional<std::filesystem::path> PathOf(std::string_view name);

    /// Replaces the file in one step, so that it is never seen half written. Throws
    /// `std::runtime_error` when that fails or the name is refused.
    static void Write(std::string_view name, std::string_view bytes);

    static bool Exists(std::string_view name);

    /// The sorted names of the files that match a pattern, in which "*" stands for any text and
    /// "?" for one character.
    static std::vector<std::string> List(std::string_view pattern);

    /// Returns whether a file was removed.
    static bool Delete(std::string_view name);

    /// Returns how many files were removed.
    static int DeleteMatching(std::string_view pattern);
};

/// The bytes of any file; nothing when it is missing or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

} // namespace engine
