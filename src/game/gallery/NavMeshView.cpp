/*
 * Rebuilds the drawn mesh from the surface's triangles once after each rebuilding ends; the flag
 * starts as true, so the first picture needs no rebuild.
 */
#include "game/gallery/NavMeshView.h"

#include <numeric>

namespace game {

SKERRY_REGISTER(NavMeshView);

void NavMeshView::Describe(Type<NavMeshView>& type) {
    type.Field("_surface", &NavMeshView::_surface).Required();
}

void NavMeshView::OnAfterFrame() {
    if (_surface->IsRebuilding()) {
        _isOutOfDate = true;
    } else if (std::exchange(_isOutOfDate, false)) {
        MeshData data{.positions = _surface->Triangles(), .subMeshes = {SubMesh()}};
        std::vector<std::uint32_t>& indices = data.subMeshes.front().indices;
        indices.resize(data.positions.size());
        // The positions are used in order, so the indices are simply 0, 1, 2 and so on.
        std::iota(indices.begin(), indices.end(), 0);

        Ref<Mesh>& mesh = Find<MeshRenderer>()->mesh;
        Assets::Release(std::exchange(mesh, Mesh::Create(std::move(data), this)));
    }
}

} // namespace game
