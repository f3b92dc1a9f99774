/*
 * Holds triangle data and works out facts about it on demand, such as its bounds at rest or under
 * a pose. Changes go through Edit, which raises a version number. The two cached results remember
 * the version they were made from and are rebuilt when it differs. The version starts at 1 and
 * theirs at 0, so the first request builds them.
 */
#include "engine/graphics/Mesh.h"

#include "engine/graphics/PrimitiveMesh.h"

namespace engine {

Vector3 MeshData::NormalAt(std::size_t vertex) const {
    return vertex < normals.size() ? normals[vertex] : axis::up;
}

Color MeshData::ColorAt(std::size_t vertex) const {
    return vertex < colors.size() ? colors[vertex] : Color::white;
}

Vector2 MeshData::UvAt(std::size_t vertex) const {
    return vertex < uvs.size() ? uvs[vertex] : Vector2();
}

VertexLighting MeshData::LightingAt(std::size_t vertex) const {
    return vertex < lighting.size() ? lighting[vertex] : VertexLighting();
}

SKERRY_REGISTER(Mesh);

void Mesh::Describe(Type<Mesh>& type) {
    type.Folder("meshes");
}

Ref<Mesh> Mesh::Create(MeshData data, Ref<Object> owner) {
    const Ref<Mesh> mesh = Assets::Create<Mesh>(owner);
    mesh->Edit() = std::move(data);
    return mesh;
}

Ref<Mesh> Mesh::Quad() {
    return PrimitiveMesh::Shared(PrimitiveMesh::Shape::Quad);
}

Ref<Mesh> Mesh::Cube() {
    return PrimitiveMesh::Shared(PrimitiveMesh::Shape::Cube);
}

MeshData& Mesh::Edit() {
    // The version rises before the caller writes, so writing through a kept reference after the
    // bounds were asked for would leave them stale.
    ++_version;
    return _data;
}

int Mesh::TriangleCount() const {
    std::size_t indices = 0;
    for (const SubMesh& subMesh : _data.subMeshes) {
        indices += subMesh.indices.size();
    }
    return static_cast<int>(indices / 3);
}

int Mesh::FindBlendShape(std::string_view name) const {
    const auto found = std::ranges::find(_data.blendShapes, name, &BlendShape::name);
    return found == _data.blendShapes.end() ? -1
                                            : static_cast<int>(found - _data.blendShapes.begin());
}

const Bounds& Mesh::GetBounds() const {
    if (_boundsVersion == _version) {
        return _bounds;
    }

    // Starts at a vertex, as starting at the origin would stretch the box of a mesh that lies away
    // from it. Without vertices the box is a point at the origin.
    Vector3 min = _data.positions.empty() ? Vector3() : _data.positions.front();
    Vector3 max = min;
    for (const Vector3& position : _data.positions) {
        min = glm::min(min, position);
        max = glm::max(max, position);
    }
    _bounds = Bounds::FromCorners(min, max);
    _boundsVersion = _version;
    return _bounds;
}

// Moves each bone's rest box and joins the results, which spares posing every vertex but can give
// a larger box than needed. Matrices pair with bind poses by index, and extras on either side are
// ignored. When no bone has a box, the rest bounds stand in.
Bounds Mesh::PosedBounds(std::span<const Matrix4> bones) const {
    std::optional<Bounds> whole;
    for (std::size_t bone = 0; bone < bones.size() && bone < BoneBounds().size(); ++bone) {
        if (const std::optional<Bounds>& part = BoneBounds()[bone]) {
            const Bounds posed = part->Transformed(bones[bone]);
            whole = whole.value_or(posed);
            whole->Encapsulate(posed);
        }
    }
    return whole ? *whole : GetBounds();
}

std::span<const std::optional<Bounds>> Mesh::BoneBounds() const {
    if (_boneBoundsVersion == _version) {
        return _boneBounds;
    }

    _boneBounds.assign(_data.bindPoses.size(), std::nullopt);
    for (std::size_t vertex = 0; vertex < _data.boneWeights.size(); ++vertex) {
        const BoneWeight& weight = _data.boneWeights[vertex];
        const Vector3 position = _data.positions.at(vertex);
        for (int slot = 0; slot < std::ssize(weight.bones); ++slot) {
            const auto bone = static_cast<std::size_t>(weight.bones[slot]);
            // Slots left at their defaults name bone 0 with no weight, and counting them would
            // grow its box around vertices that it does not move. A negative bone turns into a
            // huge index and fails the range test.
            if (weight.weights[slot] > 0 && bone < _boneBounds.size()) {
                _boneBounds[bone] = _boneBounds[bone].value_or(Bounds{position, {}});
                _boneBounds[bone]->Encapsulate(position);
            }
        }
    }
    _boneBoundsVersion = _version;
    return _boneBounds;
}

void Mesh::RecalculateNormals() {
    MeshData& data = Edit();
    data.normals.assign(data.positions.size(), Vector3());

    for (const SubMesh& subMesh : data.subMeshes) {
        for (std::size_t first = 0; first + 2 < subMesh.indices.size(); first += 3) {
            const std::span corners(&subMesh.indices[first], 3);
            const Vector3 origin = data.positions.at(corners[0]);
            // Kept at full length, which is twice the triangle's area, so larger triangles pull
            // harder: a right triangle with legs of 1 adds a length of 1, one with legs of 2 adds
            // 4.
            const Vector3 normal = glm::cross(data.positions.at(corners[1]) - origin,
                                              data.positions.at(corners[2]) - origin);
            for (const std::uint32_t corner : corners) {
                data.normals[corner] += normal;
            }
        }
    }

    // Tiny triangles have areas far below what `Normalized` takes for zero.
    for (Vector3& normal : data.normals) {
        const float length = glm::length(normal);
        // A vertex in no triangle, or whose normals cancel out, points up, which also avoids
        // dividing by zero.
        normal = length > 0 ? normal / length : axis::up;
    }
}

} // namespace engine
