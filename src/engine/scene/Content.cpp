/*
 * Finds and reads the game's content files, with texts provided at run time laid over those on
 * disk. One service holds the folder, the provided texts and the parsed documents. ReadYaml parses
 * through ReadText and keeps the result, so a file is parsed once until Provide replaces it. Paths
 * are relative to the content folder, with forward slashes.
 */
#include "engine/scene/Content.h"

#include "engine/base/Yaml.h"
#include "engine/platform/Files.h"
#include "engine/scene/App.h"
#include "engine/scene/Service.h"
#include "engine/types/Palette.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct ContentFiles {
    // Read once, when the service is made. Left empty, it is searched for at the first call of
    // Folder().
    fs::path folder = App::Exists() ? App::Current().Settings().contentFolder : fs::path();
    std::map<std::string, std::string, std::less<>> provided;
    std::map<std::string, Value, std::less<>> parsed;
};

/// Asset names can come from remote documents, so a path must not lead out of the folder.
bool IsFileInFolder(const fs::path& path) {
    std::error_code error;
    // Compares whole pieces of the path: "a/../b" is refused, while "a..b" is allowed. An absolute
    // path must be refused too, since joining it would replace the folder.
    return path.is_relative() && std::ranges::count(path, "..") == 0 &&
           fs::is_regular_file(Content::Folder() / path, error);
}

} // namespace

fs::path Content::FindFolder() {
    // The link names the running program on Linux, so the search does not depend on the working
    // directory. The first candidate that contains "settings" wins.
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    for (const char* candidate : {"../share/skerry/content", "../../../content", "../../content"}) {
        if (fs::exists(programFolder / candidate / "settings")) {
            return fs::canonical(programFolder / candidate);
        }
    }
    throw std::runtime_error("The game's content folder is missing near " + programFolder.string());
}

const fs::path& Content::Folder() {
    // A reference, so that the folder found is stored and the search is not repeated.
    fs::path& folder = Service<ContentFiles>().folder;
    if (folder.empty()) {
        folder = FindFolder();
    }
    return folder;
}

bool Content::Exists(std::string_view path) {
    const ContentFiles& files = Service<ContentFiles>();
    return files.parsed.contains(path) || files.provided.contains(path) || IsFileInFolder(path);
}

std::string Content::ReadText(std::string_view path) {
    const auto& provided = Service<ContentFiles>().provided;
    // Provided text wins over a file of the same path, which need not exist at all.
    if (const auto found = provided.find(path); found != provided.end()) {
        return found->second;
    }

    const auto text = IsFileInFolder(path) ? ReadWholeFile(Folder() / path) : std::nullopt;
    if (!text) {
        throw DataError(fmt::format("there is no file content/{}", path));
    }
    return *text;
}

const Value& Content::ReadYaml(std::string_view path) {
    auto& parsed = Service<ContentFiles>().parsed;
    auto found = parsed.find(path);
    if (found == parsed.end()) {
        const std::string file = fmt::format("content/{}", path);
        // Parsing comes before the insertion, so a failure stores nothing and the next call tries
        // again. Later insertions do not move a map's values, so the returned reference holds
        // until Provide drops this path.
        found = parsed.emplace(path, ParseYaml(ReadText(path), file)).first;
    }
    return found->second;
}

std::vector<std::string> Content::List(std::string_view folder) {
    // A set gives sorted order, and lists a path once when it is both on disk and provided.
    std::set<std::string> paths;

    // With an error code, a folder that is not on disk gives an empty walk instead of an
    // exception; provided files may still be in it.
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(Folder() / folder, missing)) {
        if (entry.is_regular_file()) {
            paths.insert(entry.path().lexically_relative(Folder()).generic_string());
        }
    }

    // The slash keeps "settings" from matching "settings2/a.yaml"; an empty folder matches every
    // path.
    const std::string prefix = folder.empty() ? "" : fmt::format("{}/", folder);
    for (const auto& [path, text] : Service<ContentFiles>().provided) {
        if (path.starts_with(prefix)) {
            paths.insert(path);
        }
    }
    return {paths.begin(), paths.end()};
}

void Content::Provide(std::string path, std::string text) {
    ContentFiles& files = Service<ContentFiles>();
    // Drops the old parsed document, or ReadYaml would go on returning it. This must come before
    // `path` is moved from.
    files.parsed.erase(path);
    files.provided[std::move(path)] = std::move(text);
}

std::optional<Color> FindPaletteColor(std::string_view name) {
    const Value* hex = Content::ReadYaml("settings/palette.yaml").Find(name);
    // An unknown name gives nothing, not an error.
    return hex != nullptr ? Color::FromHex(hex->AsText()) : std::nullopt;
}

} // namespace engine
