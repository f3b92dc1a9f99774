/*
 * Marks the renderers below its node with silhouette settings. Enabling only registers with
 * RenderScene, and Refresh then does the marking. Renderers are cleared again when they leave the
 * node or the component is disabled.
 */
#include "engine/graphics/MeshSilhouette.h"

#include "engine/graphics/frame/RenderScene.h"

namespace engine {

SKERRY_REGISTER(MeshSilhouette);

void MeshSilhouette::Describe(Type<MeshSilhouette>& type) {
    type.Field("color", &MeshSilhouette::color);
    type.Field("showThrough", &MeshSilhouette::showThrough);
    type.Field("edge", &MeshSilhouette::edge);
}

void MeshSilhouette::Refresh() {
    std::vector<Ref<MeshRenderer>> found = FindAllInChildren<MeshRenderer>();
    // Renderers that have left are cleared before the new list replaces the old one, which is the
    // only record of them.
    for (const Ref<MeshRenderer>& renderer : _renderers) {
        if (renderer && std::ranges::find(found, renderer) == found.end()) {
            Forget(*renderer);
        }
    }

    _renderers = std::move(found);
    for (const Ref<MeshRenderer>& renderer : _renderers) {
        renderer->_silhouetteColor = color;
        renderer->_silhouetteEdge = edge;
        renderer->_showThrough = showThrough;
    }
}

void MeshSilhouette::OnEnable() {
    Service<RenderScene>().silhouettes.emplace_back(this);
}

void MeshSilhouette::OnDisable() {
    std::erase(Service<RenderScene>().silhouettes, this);
    // Taking the list leaves it empty, so enabling again starts afresh.
    for (const Ref<MeshRenderer>& renderer : std::exchange(_renderers, {})) {
        if (renderer) {
            Forget(*renderer);
        }
    }
}

void MeshSilhouette::Forget(MeshRenderer& renderer) {
    renderer._silhouetteColor = Color::clear;
    renderer._silhouetteEdge = 0;
    renderer._showThrough = 0;
}

} // namespace engine
