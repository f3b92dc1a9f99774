/*
 * Builds a template on the shelf at its first use and gives the same node to later callers. The
 * node enters the table between the two steps of TreeBuilder, so a field read in the second step
 * can already find it. A failure in either step destroys the node and passes the exception on.
 */
#include "engine/loading/TreeBuilder.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Service.h"

#include <map>

namespace engine {
namespace {

struct LoadedTemplates {
    std::map<std::string, Ref<Node>, std::less<>> byPath;
};

} // namespace

Ref<Node> LoadTemplate(std::string_view path) {
    auto& loaded = Service<LoadedTemplates>().byPath;
    // An entry whose Ref has become empty counts as missing: the template is built again and the
    // entry overwritten.
    if (const auto found = loaded.find(path); found != loaded.end() && found->second) {
        return found->second;
    }

    SceneTree& tree = Service<SceneTree>();
    Node& top = tree.AddNode("", tree.Shelf());
    try {
        TreeBuilder builder;
        builder.LayOutTemplate(path, top);

        // Its fields may lead, through assets and other templates, back to itself.
        loaded[std::string(path)] = &top;
        builder.FinishTemplate(path, top);
    } catch (...) {
        tree.DestroyNow(top);
        throw;
    }
    return &top;
}

} // namespace engine
