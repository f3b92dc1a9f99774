#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Asset.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// How the sun treats one vertex. The darkening near the ground is baked into the colours.
struct VertexLighting {
    float sunBend = 0;       ///< How much of the direction to the sun is added to the normal.
    bool facesUp = false;    ///< Lit like flat ground, however it is turned.
    bool castsShadow = true; ///< A triangle follows its first vertex.
};

struct BoneWeight {
    std::array<int, 4> bones{};
    Vector4 weights{1, 0, 0, 0};
};

/// Offsets for every vertex, applied in full at a weight of 100.
struct BlendShape {
    std::string name;
    std::vector<Vector3> positions;
    std::vector<Vector3> normals; ///< May be empty.
};

/// The triangles that share a material. Seen from the front, each runs clockwise.
struct SubMesh {
    std::vector<std::uint32_t> indices;
};

/// Every per-vertex list is as long as `positions`, or empty for the default.
struct MeshData {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    std::vector<VertexLighting> lighting;
    std::vector<BoneWeight> boneWeights;

    std::vector<SubMesh> subMeshes;

    /// For each bone, from the mesh's space into the bone's at rest.
    std::vector<Matrix4> bindPoses;
    std::vector<BlendShape> blendShapes;

    /// These give the default for a vertex that the list lacks.
    Vector3 NormalAt(std::size_t vertex) const;
    Color ColorAt(std::size_t vertex) const;
    Vector2 UvAt(std::size_t vertex) const;
    VertexLighting LightingAt(std::size_t vertex) const;
};

/// A shape made of triangles, which can be read and changed at any time.
class Mesh : public Asset {
public:
    static void Describe(Type<Mesh>& type);

    /// Given an owner, the mesh is freed some time after that is gone.
    static Ref<Mesh> Create(MeshData data, Ref<Object> owner = {});

    /// A unit square in the xy plane, centred, whose front is seen when looking along +z.
    static Ref<Mesh> Quad();

    /// A centred unit cube.
    static Ref<Mesh> Cube();

    const MeshData& Data() const { return _data; }

    /// For changes that are made at once: do not keep the reference past the call.
    MeshData& Edit();

    /// Changes with every `Edit`.
    std::uint32_t Version() const { return _version; }

    int VertexCount() const { return static_cast<int>(_data.positions.size()); }
    int SubMeshCount() const { return static_cast<int>(_data.subMeshes.size()); }
    int TriangleCount() const;

    /// -1 when there is none of this name.
    int FindBlendShape(std::string_view name) const;

    /// The box around the vertices. It follows edits by itself.
    const Bounds& GetBounds() const;

    /// A box around the vertices as these bones, from the mesh's space, move them.
    Bounds PosedBounds(std::span<const Matrix4> bones) const;

    /// Gives each vertex the mean normal of its triangles, weighted by their areas.
    void RecalculateNormals();

private:
    /// For each bone, the box around the vertices that it moves, at rest; nothing if it moves none.
    std::span<const std::optional<Bounds>> BoneBounds() const;

    MeshData _data;
    std::uint32_t _version = 1;
    mutable Bounds _bounds;
    mutable std::uint32_t _boundsVersion = 0;
    mutable std::vector<std::optional<Bounds>> _boneBounds;
    mutable std::uint32_t _boneBoundsVersion = 0;
};

} // namespace engine
