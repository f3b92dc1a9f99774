/*
 * Turns a mesh into world-space triangles, appended three corners at a time to the caller's list,
 * with the node's transform already applied.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/graphics/Mesh.h"

namespace engine {

SKERRY_REGISTER(MeshCollider);

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Base<Collider>();
    type.Field("mesh", &MeshCollider::_mesh);
}

void MeshCollider::SetMesh(Ref<Mesh> mesh) {
    _mesh = mesh;
    Invalidate();
}

void MeshCollider::AppendTriangles(std::vector<Vector3>& corners) const {
    if (!_mesh) {
        return;
    }

    const MeshData& data = _mesh->Data();
    const Matrix4& toWorld = GetNode()->WorldMatrix();
    for (const SubMesh& subMesh : data.subMeshes) {
        // Adding 2 to `first` rather than taking it from the size keeps an empty list from
        // wrapping around. It also drops an incomplete tail: 7 indices give triangles at 0 and 3.
        for (std::size_t first = 0; first + 2 < subMesh.indices.size(); first += 3) {
            const auto corner = [&](std::size_t index) {
                return TransformPoint(toWorld, data.positions.at(subMesh.indices[first + index]));
            };
            const std::array triangle{corner(0), corner(1), corner(2)};
            // Corners that coincide or lie in a line give a zero cross product, hence no normal.
            if (glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]) != Vector3()) {
                corners.insert(corners.end(), triangle.begin(), triangle.end());
            }
        }
    }
}

} // namespace engine
