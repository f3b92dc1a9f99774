#include "engine/graphics/MeshSilhouette.h"

#include "engine/graphics/frame/RenderScene.h"

namespace engine {

SKERRY_REGISTER(MeshSilhouette);

void MeshSilhouette::Describe(Type<MeshSilhouette>& type) {
    type.Field("color", &MeshSilhouette::color);
}

void MeshSilhouette::Refresh() {
    std::vector<Ref<MeshRenderer>> found = FindAllInChildren<MeshRenderer>();
    for (const Ref<MeshRenderer>& renderer : _renderers) {
        if (renderer && std::ranges::find(found, renderer) == found.end()) {
            renderer->_silhouetteColor = Color::clear;
        }
    }

    _renderers = std::move(found);
    for (const Ref<MeshRenderer>& renderer : _renderers) {
        renderer->_silhouetteColor = color;
    }
}

void MeshSilhouette::OnEnable() {
    Service<RenderScene>().silhouettes.emplace_back(this);
}

void MeshSilhouette::OnDisable() {
    std::erase(Service<RenderScene>().silhouettes, this);
    for (const Ref<MeshRenderer>& renderer : std::exchange(_renderers, {})) {
        if (renderer) {
            renderer->_silhouetteColor = Color::clear;
        }
    }
}

} // namespace engine
