/*
 * Packs a mesh into one vertex buffer and one index buffer, which share a vertex array. Binding
 * compares versions and sends both again only after a change. Each sub-mesh's indices are sorted
 * into shadow casters and the rest, so that one unbroken range covers either the casters alone or
 * the whole sub-mesh.
 */
#include "engine/graphics/device/GpuMesh.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/device/Bindings.h"

namespace engine {
namespace {

// `PackVertex` fills the members in this order, as designated initialisers demand, and each
// `FeedAttribute` call repeats a member's type and count, so a change here needs changes in both.
struct PackedVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Pixel color;
    Pixel lighting; ///< The bend toward the sun, and whether it faces up.
    glm::u8vec4 bones;
    Pixel weights;
};

PackedVertex PackVertex(const MeshData& data, std::size_t vertex) {
    const VertexLighting lighting = data.LightingAt(vertex);
    // Weights may be missing for some or all vertices; those get the default `BoneWeight`.
    const BoneWeight skin =
        vertex < data.boneWeights.size() ? data.boneWeights[vertex] : BoneWeight();
    // Clamped as integers before they shrink to bytes: -1 becomes 0 rather than 255.
    const glm::ivec4 bones(skin.bones[0], skin.bones[1], skin.bones[2], skin.bones[3]);
    return {
        .position = data.positions[vertex],
        .normal = data.NormalAt(vertex),
        .uv = data.UvAt(vertex),
        .color = Pixel::From(data.ColorAt(vertex)),
        .lighting = Pixel::From({lighting.sunBend, lighting.facesUp ? 1.0f : 0.0f}),
        .bones = glm::clamp(bones, 0, static_cast<int>(MeshStyle::maxBones) - 1),
        .weights = Pixel::From({skin.weights.x, skin.weights.y, skin.weights.z, skin.weights.w}),
    };
}

/// Adds the triangles that cast shadows, or those that do not. Broken ones are left out.
void AddTrianglesThatCast(bool cast, const MeshData& data, const SubMesh& subMesh,
                          std::vector<std::uint32_t>& indices) {
    // Adding to `first`, not subtracting from the size, keeps an empty list from wrapping around.
    // Seven indices give triangles at 0 and 3, and the last index is dropped.
    for (std::size_t first = 0; first + 2 < subMesh.indices.size(); first += 3) {
        const std::span corners(&subMesh.indices[first], 3);
        // The range check comes first, so that lighting is looked up only for a vertex that
        // exists. The first corner decides for the whole triangle.
        if (std::ranges::max(corners) < data.positions.size() &&
            data.LightingAt(corners[0]).castsShadow == cast) {
            indices.insert(indices.end(), corners.begin(), corners.end());
        }
    }
}

} // namespace

void GpuMesh::Bind(const Mesh& mesh) {
    // Bound before anything is sent, because the bound vertex array records the attribute setup
    // and the index buffer.
    glBindVertexArray(_layout);
    if (std::exchange(_version, mesh.Version()) != mesh.Version()) {
        SendVertices(mesh.Data());
        SendIndices(mesh.Data());
    }
}

void GpuMesh::SendVertices(const MeshData& data) {
    std::vector<PackedVertex> vertices;
    vertices.reserve(data.positions.size());
    for (std::size_t vertex = 0; vertex < data.positions.size(); ++vertex) {
        vertices.push_back(PackVertex(data, vertex));
    }
    FillBuffer(GL_ARRAY_BUFFER, _vertices, vertices, GL_STATIC_DRAW);

    using Vertex = PackedVertex;
    constexpr std::size_t stride = sizeof(Vertex);
    FeedAttribute(Attribute::Position, 3, GL_FLOAT, stride, offsetof(Vertex, position));
    FeedAttribute(Attribute::Normal, 3, GL_FLOAT, stride, offsetof(Vertex, normal));
    FeedAttribute(Attribute::Uv, 2, GL_FLOAT, stride, offsetof(Vertex, uv));
    FeedAttribute(Attribute::Color, 4, GL_UNSIGNED_BYTE, stride, offsetof(Vertex, color));
    FeedAttribute(Attribute::Lighting, 4, GL_UNSIGNED_BYTE, stride, offsetof(Vertex, lighting));
    FeedAttribute(Attribute::Bones, 4, GL_UNSIGNED_BYTE, stride, offsetof(Vertex, bones));
    FeedAttribute(Attribute::Weights, 4, GL_UNSIGNED_BYTE, stride, offsetof(Vertex, weights));
}

void GpuMesh::SendIndices(const MeshData& data) {
    std::vector<std::uint32_t> indices;
    const auto next = [&] { return static_cast<int>(indices.size()); };

    _ranges.clear();
    for (const SubMesh& subMesh : data.subMeshes) {
        // With 10 casting triangles and 4 others, `casting` is 30 and `count` is 42. A sub-mesh
        // without usable triangles still gets its entry, which keeps `RangeOf` in step with the
        // mesh's numbering.
        Range& range = _ranges.emplace_back(Range{.first = next()});
        AddTrianglesThatCast(true, data, subMesh, indices);
        range.casting = next() - range.first;
        AddTrianglesThatCast(false, data, subMesh, indices);
        range.count = next() - range.first;
    }
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices, indices, GL_STATIC_DRAW);
}

} // namespace engine
