/*
 * Turns a Sculpture into pieces that hold finished meshes, and can flatten those into a single
 * mesh. The constructor takes the batches out of the sculpture, so the sculpture is changed by it.
 * Merged works from the data of the created meshes and leaves the pieces as they are.
 */
#include "engine/models/BakedModel.h"

#include <glm/gtc/matrix_inverse.hpp>

namespace engine {

namespace {

void BindToPieces(MeshData& mesh, const std::vector<Sculpture::Piece>& pieces) {
    mesh.boneWeights.resize(mesh.positions.size());

    // The search runs from the back, and base() is one past the last bone. Pieces before it that
    // are no bones get a bind pose too, so a piece's index is also its bind pose's index: bone,
    // plain, bone, plain gives three. Without a bone there are none.
    const auto lastBone =
        std::ranges::find(pieces.rbegin(), pieces.rend(), true, &Sculpture::Piece::isBone);
    for (auto piece = pieces.begin(); piece != lastBone.base(); ++piece) {
        mesh.bindPoses.push_back(glm::affineInverse(piece->pose));
    }
}

/// One repeat of a texture to the unit, as seen from above. A growing u offset moves it along +z.
void MapTexture(MeshData& mesh) {
    for (const Vector3& position : mesh.positions) {
        mesh.uvs.emplace_back(-position.z, position.x);
    }
}

void AppendPosed(MeshData& whole, const MeshData& part, const Matrix4& pose) {
    // Taken before any position is added: with 24 vertices already in `whole`, index 0 of the part
    // becomes 24.
    const auto first = static_cast<std::uint32_t>(whole.positions.size());
    for (const std::uint32_t index : part.subMeshes.front().indices) {
        whole.subMeshes.front().indices.push_back(first + index);
    }

    // Colours and lighting need an entry for each position. Texture coordinates and bone weights
    // are not carried over.
    for (std::size_t i = 0; i < part.positions.size(); ++i) {
        whole.positions.push_back(TransformPoint(pose, part.positions[i]));
        whole.normals.push_back(TransformVector(pose, part.normals[i]));
        whole.colors.push_back(part.colors[i]);
        whole.lighting.push_back(part.lighting[i]);
    }
}

} // namespace

BakedModel::BakedModel(Sculpture& sculpture)
    : bounds(sculpture.GetBounds()), marks(sculpture.marks) {
    for (const Sculpture::Piece& source : sculpture.Pieces()) {
        const int index = static_cast<int>(pieces.size());
        Piece& piece = pieces.emplace_back(Piece{source.name, source.parent, source.pose});

        for (Sculpture::Batch& batch : sculpture.TakeBatches(index)) {
            // Binding and texture mapping change the mesh data, so they come before it is moved
            // into Mesh::Create.
            if (!batch.mesh.boneWeights.empty()) {
                BindToPieces(batch.mesh, sculpture.Pieces());
            }
            if (!source.material.empty()) {
                piece.material = Assets::Load<Material>(source.material);
                MapTexture(batch.mesh);
            }
            piece.mesh = Mesh::Create(std::move(batch.mesh));
        }
    }
}

MeshData BakedModel::Merged() const {
    // Starts with one empty submesh because AppendPosed adds to the front one.
    MeshData whole{.subMeshes = {SubMesh()}};
    for (const Piece& piece : pieces) {
        if (piece.mesh) {
            AppendPosed(whole, piece.mesh->Data(), piece.pose);
        }
    }
    return whole;
}

} // namespace engine
