/*
 * Answers questions about scenes without holding any state: loads, the active path and the time
 * spent come from the `SceneSwitcher`, nodes from the `SceneTree`, and indexes from the order of
 * the list in the settings. The two forms of `Load` meet in the one that takes a path.
 */
#include "engine/scene/Scenes.h"

#include "engine/scene/Content.h"
#include "engine/scene/SceneSwitcher.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Service.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

std::span<const Value> ListedScenes() {
    return Content::ReadYaml("settings/scenes.yaml").Items();
}

} // namespace

Ref<SceneLoad> Scenes::Load(std::string_view path) {
    return Service<SceneSwitcher>().Begin(path);
}

Ref<SceneLoad> Scenes::Load(int index) {
    const std::string path = PathAt(index);
    if (path.empty()) {
        throw DataError(fmt::format("no scene has the index {}", index));
    }
    return Load(path);
}

const std::string& Scenes::ActivePath() {
    return Service<SceneSwitcher>().activePath;
}

int Scenes::ActiveIndex() {
    return IndexOf(ActivePath());
}

int Scenes::IndexOf(std::string_view path) {
    const std::span<const Value> scenes = ListedScenes();
    // If a path is listed twice, its first place counts.
    const auto found = std::ranges::find(scenes, path, &Value::AsText);
    return found == scenes.end() ? -1 : static_cast<int>(found - scenes.begin());
}

std::string Scenes::PathAt(int index) {
    const std::span<const Value> scenes = ListedScenes();
    return index >= 0 && index < std::ssize(scenes) ? scenes[index].AsText() : "";
}

std::vector<Ref<Node>> Scenes::RootNodes() {
    return Service<SceneTree>().Scene().Children();
}

Ref<Node> Scenes::FindNode(std::string_view path) {
    SceneTree& tree = Service<SceneTree>();
    if (!path.starts_with('$')) {
        const Ref<Node> found = tree.Scene().FindChild(path);
        // The running scene comes first, so a kept node is found only when no scene node answers
        // to the path.
        return found ? found : tree.Kept().FindChild(path);
    }

    const std::size_t slash = path.find('/');
    // For "$Sawmill/Cargo" the slash is at 8, which leaves "Sawmill" to search for and "Cargo" to
    // follow from there. Without a slash, `npos` makes `substr` take the whole name.
    const Ref<Node> named = tree.Everything().FindDescendant(path.substr(0, slash).substr(1));
    return named && slash != std::string_view::npos ? named->FindChild(path.substr(slash + 1))
                                                    : named;
}

double Scenes::SecondsSpentLoading() {
    return Service<SceneSwitcher>().secondsSpent;
}

const Node& Scenes::Everything() {
    return Service<SceneTree>().Everything();
}

} // namespace engine
