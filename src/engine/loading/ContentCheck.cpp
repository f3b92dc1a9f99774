/*
 * Runs content files through the loader that their extension and top folder call for, and turns
 * the exceptions that come out into lines of text. An exception ends the work on its own file
 * only, so one run can report errors from many files, at most one from each. Scenes are built on
 * the shelf and destroyed again, while templates stay loaded for the files that use them later.
 */
#include "engine/loading/ContentCheck.h"

#include "engine/base/Json.h"
#include "engine/loading/AssetStore.h"
#include "engine/loading/TreeBuilder.h"
#include "engine/scene/Content.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Service.h"

#include <algorithm>

namespace engine {
namespace {

bool HoldsAssets(std::string_view folder) {
    return std::ranges::any_of(TypeRegistry::All(), [folder](const TypeInfo* type) {
        return type->isAsset && type->folder == folder;
    });
}

void CheckScene(std::string_view path) {
    SceneTree& tree = Service<SceneTree>();
    Node& holder = tree.AddAnchor(tree.Shelf());
    TreeBuilder().BuildScene(path, holder);
    tree.DestroyNow(holder);
}

void CheckYamlFile(std::string_view file) {
    // "templates/props/crate.yaml" gives the folder "templates" and the path "props/crate".
    // Without a slash, npos + 1 wraps around to 0, so the last substr still starts in range.
    const std::size_t slash = file.find('/');
    const std::string_view folder = file.substr(0, slash);
    const std::string_view path = file.substr(0, file.rfind('.')).substr(slash + 1);

    if (folder == "scenes") {
        CheckScene(path);
    } else if (folder == "templates") {
        LoadTemplate(path);
    } else if (HoldsAssets(folder)) {
        for (const std::string& asset : AssetStore::PathsIn(file)) {
            Service<AssetStore>().Load(asset, TypeOf<Asset>()).Check();
        }
    } else {
        Content::ReadYaml(file);
    }
}

} // namespace

std::vector<std::string> CheckContent() {
    std::vector<std::string> errors;
    for (const std::string& file : Content::List("")) {
        try {
            if (file.ends_with(".yaml")) {
                CheckYamlFile(file);
            } else if (file.ends_with(".json")) {
                ParseJson(Content::ReadText(file));
            }
        } catch (const std::exception& error) {
            const std::string what = error.what();
            const std::string line =
                what.starts_with("content/") ? what : "content/" + file + ": " + what;
            // A broken template can fail with the same text in every scene that uses it; that text
            // is kept once.
            if (std::ranges::count(errors, line) == 0) {
                errors.push_back(line);
            }
        }
    }
    return errors;
}

} // namespace engine
