/*
 * Builds quads, floors, grids and cubes out of one kind of flat face, each appended to the same
 * mesh data. Code can take a shape from a cache that is filled on demand, while an asset builds a
 * mesh of its own when enabled and scales it.
 */
#include "engine/graphics/PrimitiveMesh.h"

namespace engine {
namespace {

constexpr int gridCells = 24;

/// A unit square of `cells` by `cells`, whose u runs along `right` and whose v runs along `up`.
void AddUnitFace(MeshData& data, Vector3 center, Vector3 right, Vector3 up, int cells = 1) {
    // Indices count from here, so that a face can be added after others, as the cube's are.
    const auto first = static_cast<std::uint32_t>(data.positions.size());
    for (int row = 0; row <= cells; ++row) {
        for (int column = 0; column <= cells; ++column) {
            const Vector2 uv = Vector2(column, row) / static_cast<float>(cells);
            data.positions.push_back(center + right * (uv.x - 0.5f) + up * (uv.y - 0.5f));
            // `right` and `up` also decide which way the face looks: turning one of them round
            // turns the normal and the winding with it.
            data.normals.push_back(glm::cross(up, right));
            data.uvs.push_back(uv);
        }
    }

    std::vector<std::uint32_t>& indices = data.subMeshes.front().indices;
    for (int row = 0; row < cells; ++row) {
        for (int column = 0; column < cells; ++column) {
            const std::uint32_t below = first + row * (cells + 1) + column;
            const std::uint32_t above = below + cells + 1;
            // With one cell and `first` 0 the corners are 0 and 1 below, 2 and 3 above, which
            // gives the triangles 0, 2, 3 and 0, 3, 1.
            indices.insert(indices.end(), {below, above, above + 1, below, above + 1, below + 1});
        }
    }
}

MeshData BuildPrimitive(PrimitiveMesh::Shape shape) {
    using enum PrimitiveMesh::Shape;

    MeshData data;
    // AddUnitFace puts its indices into the first sub-mesh, so there must be one before any face
    // is added.
    data.subMeshes.emplace_back();
    switch (shape) {
    case Quad:
        AddUnitFace(data, {}, axis::right, axis::up);
        break;
    case Floor:
    case Grid:
        AddUnitFace(data, {}, axis::right, axis::forward, shape == Grid ? gridCells : 1);
        break;
    case Cube:
        // Each pass adds three faces that meet at a corner. `side` moves the centre across and
        // flips one axis of the face, so the normals still point outwards. Faces share no
        // vertices: 24 in all, each with its own face's normal and uv.
        for (const float side : {1.0f, -1.0f}) {
            AddUnitFace(data, axis::forward * (-side / 2), axis::right * side, axis::up);
            AddUnitFace(data, axis::right * (side / 2), axis::forward * side, axis::up);
            AddUnitFace(data, axis::up * (side / 2), axis::right, axis::forward * side);
        }
        break;
    }
    return data;
}

} // namespace

SKERRY_REGISTER(PrimitiveMesh);

void PrimitiveMesh::Describe(Type<PrimitiveMesh>& type) {
    type.Base<Mesh>();
    type.Field("shape", &PrimitiveMesh::_shape);
    type.Field("size", &PrimitiveMesh::_size);
}

Ref<Mesh> PrimitiveMesh::Shared(Shape shape) {
    // Sized by the last shape in the enum, so a shape added after Cube must take its place here.
    static std::array<Ref<Mesh>, static_cast<std::size_t>(Shape::Cube) + 1> meshes;

    Ref<Mesh>& mesh = meshes[static_cast<std::size_t>(shape)];
    if (!mesh) {
        mesh = Create(BuildPrimitive(shape));
    }
    return mesh;
}

void PrimitiveMesh::OnEnable() {
    Edit() = BuildPrimitive(_shape);
    // Runs from -0.5 to 0.5 before this; a size of 4 makes it -2 to 2. Scaling evenly leaves the
    // normals right.
    for (Vector3& position : Edit().positions) {
        position *= _size;
    }
}

} // namespace engine
