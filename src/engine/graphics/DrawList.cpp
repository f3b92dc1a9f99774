/*
 * Picks materials for sub-meshes and keeps the scene's list of extra things to draw.
 */
#include "engine/graphics/DrawList.h"

#include "engine/graphics/frame/RenderScene.h"

namespace engine {

Ref<Material> MeshStyle::MaterialFor(std::size_t subMesh) const {
    // With two materials, sub-mesh 5 takes the second; a null entry falls back to the default as
    // well.
    const Ref<Material> material =
        materials.empty() ? nullptr : materials[std::min(subMesh, materials.size() - 1)];
    return material ? material : Material::Default();
}

void DrawSource::Add(Ref<DrawSource> source) {
    std::vector<Ref<DrawSource>>& sources = Service<RenderScene>().sources;
    RemoveEmpty(sources);
    if (std::ranges::find(sources, source) == sources.end()) {
        sources.push_back(source);
    }
}

void DrawSource::Remove(Ref<DrawSource> source) {
    std::erase(Service<RenderScene>().sources, source);
}

} // namespace engine
