#pragma once

#include "engine/graphics/MeshRenderer.h"

namespace engine {

/// Draws a mesh that is bent by bones and blend shapes.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    static void Describe(Type<SkinnedMeshRenderer>& type);

    Bounds GetBounds() const override;
    void Draw(DrawList& list) override;
    bool CanBeMerged() const override { return false; }

    /// From 0 to 100. An index that the mesh lacks has no effect.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    /// Makes `target` the mesh as it is posed now, in the space of this renderer's node.
    void BakeMesh(Mesh& target) const;

    /// One for each of the mesh's bind poses. The vertices of a missing bone stay at rest.
    std::vector<Ref<Node>> bones;
    Ref<Node> rootBone;

private:
    /// From the mesh's space into the world.
    std::span<const Matrix4> BoneMatrices() const;
    void ApplyBlendShapes(MeshData& data) const;
    const Mesh& ShapedMesh();
    Mesh& Scratch();

    std::vector<float> _blendShapeWeights;

    Ref<Mesh> _shaped; ///< The mesh as far as the processor has had to pose it.
    Ref<Mesh> _shapedFrom;
    std::uint32_t _shapedVersion = 0;
    mutable std::vector<Matrix4> _boneMatrices;
};

} // namespace engine
