#pragma once

#include "effects/Prelude.h"
#include "engine/graphics/SkinnedMeshRenderer.h"

namespace effects {

/// Rebuilds a mesh from small cubes, as children of the mesh's node: one at each vertex, or a grid
/// of them thinned to the surface. The scene says how, in `authoring`.
class VoxelMeshGenerator final : public Component {
public:
    enum class MeshType { meshRenderer, Skinned };
    enum class VoxelGenerationType { GridGeneration, VertexGeneration };

    struct Voxel {
        static void Describe(Type<Voxel>& type);

        Ref<Node> voxelObject; ///< Empty once it has broken off.
        Bounds voxelBounds;    ///< In the world, as it was made.
        bool marked = false;   ///< A triangle passes through it.
        bool disabled = false; ///< It has broken off.
    };

    /// In the mesh's space.
    struct Triangle {
        std::array<Vector3, 3> Vertices() const { return {A, B, C}; }

        Vector3 Normal;
        Vector3 A;
        Vector3 B;
        Vector3 C;
    };

    static void Describe(Type<VoxelMeshGenerator>& type);

    /// One voxel for each place that has a vertex.
    void GenerateVertexVoxels();
    /// Fills the mesh's bounds, with one voxel more along each axis than its density.
    void GenerateVoxelsGrid();
    /// Removes the voxels of the grid that no triangle passes through.
    void CalculateVoxelsGridIntersections();
    void ClearVoxels();

    /// Goes by the box round the triangle.
    bool IsTriangleIntersectingVoxel(const Voxel& box, const Triangle& triangle) const;

    Ref<Node> voxelTemplate;
    float voxelSize = 0;
    MeshType meshType = MeshType::meshRenderer;
    Ref<SkinnedMeshRenderer> inputSkinnedMesh;
    Ref<MeshRenderer> inputMesh;
    std::vector<Voxel> voxels;
    std::vector<int> vertsIndex; ///< The vertex that each voxel stands for. Empty for a grid.
    VoxelGenerationType generationType = VoxelGenerationType::GridGeneration; ///< Only a note.
    int densityX = 1;
    int densityY = 1;
    int densityZ = 1;

    /// The calls that make the voxels. They run at the creation step, unless there are some.
    Event<> authoring;

private:
    void OnCreate() override;

    Node& InputNode() const;
    /// The input as it is posed now.
    const Mesh& SourceMesh();
    void AddVoxel(Vector3 position);
    void ReadTriangles(const MeshData& data);

    std::vector<Triangle> triangles;
    Ref<Mesh> _pose;
};

} // namespace effects
