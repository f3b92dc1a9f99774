#pragma once

#include "effects/Prelude.h"
#include "effects/voxels/VoxelMeshGenerator.h"

namespace effects {

/// Keeps the vertex voxels of the generator beside it on the moving skin. It reads the skin's pose
/// a few times a second, and eases every voxel there in between.
class VoxelSkinnedReader final : public Component {
public:
    static void Describe(Type<VoxelSkinnedReader>& type);

    /// Two ways to aim the voxels at the skin's present pose, from the first frame on. The second
    /// spreads its work over several frames, and then reports true.
    void GetVoxelsPositionFromBakedMesh();
    Routine GetVoxelsPositionFromBonesWeights(Callback<bool> callback);

    float refreshRate = 0.15f; ///< Seconds of real time. Below about 0.04 it is costly.
    AnimationCurve InterpolationEase = AnimationCurve::Linear(0, 0, 1, 1);

private:
    void OnFirstFrame() override;
    void OnAfterFrame() override;

    Routine Syncing();
    void BeginMove();
    void Interpolation();
    /// For each bone, from the mesh at rest into the skin's space.
    std::vector<Matrix4> BoneMatrices() const;
    /// How many voxels stand for a vertex.
    std::size_t FollowerCount() const;

    Ref<VoxelMeshGenerator> voxelMeshGenerator;
    Ref<SkinnedMeshRenderer> skin;
    Ref<Mesh> mesh; ///< The last pose that was read.
    /// Where each voxel's move ends and began, in the skin's space.
    std::vector<Vector3> voxelsInterpolationPosition;
    std::vector<Vector3> voxelsPreviousPosition;
    float syncTime = -1; ///< How far the move has got, from 0 to 1. Negative before the first.
};

} // namespace effects
