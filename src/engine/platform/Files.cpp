/*
 * Reads, lists, replaces and deletes files directly inside one data folder, whose path is guarded
 * by a mutex. PathOf() is where names are checked: Write() and Exists() go through it, and List()
 * and Delete() rely on Exists(). Writing fills a shared temporary file and then renames it over
 * the target, one writer at a time.
 */
#include "engine/platform/Files.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <algorithm>
#include <fstream>
#include <mutex>
#include <sstream>

namespace engine {
namespace {

/// Every write goes to this file first. Sharing one name means that a crash leaves no litter.
constexpr std::string_view unfinishedFileName = ".unfinished";

std::mutex dataFolderMutex;
std::filesystem::path dataFolderPath;

bool IsBareName(std::string_view name) {
    // The length is given because the third forbidden character is a null, which would otherwise
    // end the text.
    constexpr std::string_view forbidden("/\\\0", 3);
    // The temporary file's own name is refused too, so no caller can touch a write in progress.
    return !name.empty() && name != "." && name != ".." && name != unfinishedFileName &&
           name.find_first_of(forbidden) == std::string_view::npos;
}

bool WriteWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a full disk shows up in the check that follows.
    file.close();
    return !file.fail();
}

} // namespace

void Files::SetDataFolder(const std::filesystem::path& folder) {
    const std::scoped_lock lock(dataFolderMutex);
    dataFolderPath = folder;
}

std::filesystem::path Files::DataFolder() {
    const std::scoped_lock lock(dataFolderMutex);
    // Returns a copy made under the lock, so a later SetDataFolder() cannot change it in the
    // caller's hands.
    return dataFolderPath;
}

std::optional<std::filesystem::path> Files::PathOf(std::string_view name) {
    const std::filesystem::path folder = DataFolder();
    if (folder.empty() || !IsBareName(name)) {
        return std::nullopt;
    }
    return folder / name;
}

void Files::Write(std::string_view name, std::string_view bytes) {
    const std::optional<std::filesystem::path> path = PathOf(name);
    if (!path) {
        throw std::runtime_error(fmt::format("\"{}\" is not a file in the data folder", name));
    }

    // All writes share one temporary name, so two at once would mix their bytes.
    static std::mutex writing;
    const std::scoped_lock lock(writing);

    // Being in the same folder keeps the rename within one file system, where it replaces the
    // target in one step.
    const std::filesystem::path unfinished = path->parent_path() / unfinishedFileName;
    std::error_code error;
    if (WriteWholeFile(unfinished, bytes)) {
        std::filesystem::rename(unfinished, *path, error);
        if (!error) {
            return;
        }
    }
    std::filesystem::remove(unfinished, error);
    throw std::runtime_error(fmt::format("cannot write {}", path->string()));
}

bool Files::Exists(std::string_view name) {
    const std::optional<std::filesystem::path> path = PathOf(name);
    std::error_code error;
    // An error while looking counts as no file. So does a folder of that name.
    return path && std::filesystem::is_regular_file(*path, error);
}

std::vector<std::string> Files::List(std::string_view pattern) {
    const std::string wildcards(pattern);
    std::vector<std::string> names;
    std::error_code error;
    // If the folder cannot be opened, the loop has nothing to visit and the list is empty.
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder(), error)) {
        std::string name = entry.path().filename();
        // FNM_NOESCAPE makes a backslash an ordinary character. Exists() drops subfolders and the
        // temporary file.
        if (fnmatch(wildcards.c_str(), name.c_str(), FNM_NOESCAPE) == 0 && Exists(name)) {
            names.push_back(std::move(name));
        }
    }
    std::ranges::sort(names);
    return names;
}

bool Files::Delete(std::string_view name) {
    std::error_code error;
    // Exists() comes first, so a refused name is never joined to the folder.
    return Exists(name) && std::filesystem::remove(DataFolder() / name, error);
}

int Files::DeleteMatching(std::string_view pattern) {
    // The list is complete before the first deletion, so the folder does not change while it is
    // being read.
    return static_cast<int>(std::ranges::count_if(List(pattern), &Files::Delete));
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    std::error_code error;
    std::ifstream stream(file, std::ios::binary);
    // On some systems a folder opens as a stream without complaint, hence the separate check.
    if (!stream || std::filesystem::is_directory(file, error)) {
        return std::nullopt;
    }

    std::ostringstream bytes;
    // An empty file sets the fail bit on `bytes`, but str() still gives an empty string rather
    // than nothing.
    bytes << stream.rdbuf();
    return bytes.str();
}

} // namespace engine
