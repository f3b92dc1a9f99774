/*
 * Submits a mesh with its node's transform, and hands out a private copy of it to callers that
 * want to change the shape.
 */
#include "engine/graphics/MeshRenderer.h"

namespace engine {

SKERRY_REGISTER(MeshRenderer);

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Base<Renderer>();
    type.Field("mesh", &MeshRenderer::mesh);
    type.Field("sunBend", &MeshRenderer::sunBend);
}

Bounds MeshRenderer::GetBounds() const {
    return mesh ? mesh->GetBounds().Transformed(GetNode()->WorldMatrix()) : Bounds{Position(), {}};
}

void MeshRenderer::Draw(DrawList& list) {
    if (mesh) {
        DrawMesh(list, *mesh, GetNode()->WorldMatrix());
    }
}

Ref<Mesh> MeshRenderer::OwnMesh() {
    // A copy is made on the first call, and again once mesh has been pointed elsewhere; otherwise
    // the same copy comes back, edits and all.
    if (!_ownMesh || _ownMesh != mesh) {
        _ownMesh = Mesh::Create(mesh ? mesh->Data() : MeshData(), this);
        mesh = _ownMesh;
    }
    return mesh;
}

// An outline, a silhouette or a property block is one renderer's own, so having any of them rules
// merging out. With no materials at all the check passes, but an empty material slot fails it.
bool MeshRenderer::CanBeMerged() const {
    const auto isPlain = [](const Ref<Material>& material) {
        return material && material->GetBlend() == Blend::Opaque;
    };
    return isStatic && mesh && sortingOrder == 0 && _outlineWidth == 0 && _silhouetteColor.a == 0 &&
           PropertyBlock().IsEmpty() && std::ranges::all_of(SharedMaterials(), isPlain);
}

int MeshRenderer::SlotCount() const {
    return mesh ? mesh->SubMeshCount() : 1;
}

void MeshRenderer::DrawMesh(DrawList& list, const Mesh& shape, const Matrix4& world,
                            std::span<const Matrix4> bones) const {
    MeshStyle style = Style();
    style.bones = bones;
    style.outlineWidth = _outlineWidth;
    style.outlineColor = _outlineColor;
    style.silhouetteColor = _silhouetteColor;
    style.silhouetteEdge = _silhouetteEdge;
    style.showThrough = _showThrough;

    const MeshInstance instance{world, color, sunBend};
    list.AddMesh(shape, style, {&instance, 1});
}

} // namespace engine
