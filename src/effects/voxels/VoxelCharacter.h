#pragma once

#include "effects/Prelude.h"
#include "effects/voxels/VoxelMeshGenerator.h"

namespace effects {

/// Groups the vertex voxels of the generator beside it into body parts, and breaks them off where
/// the character is hit.
class VoxelCharacter final : public Component {
public:
    enum class VoxelBodyType { none, LeftHand, RightHand, LeftLeg, RightLeg, Head, body };

    struct VoxelBodyPart {
        static void Describe(Type<VoxelBodyPart>& type);

        VoxelBodyType bodyType = VoxelBodyType::none;
        bool isDestroyed = false;
        int voxelsCount = 0; ///< Those that are still attached.
        std::vector<Ref<Node>> bones;
        std::vector<int> voxelsIds; ///< Indices into the generator's voxels, each at most once.
    };

    static void Describe(Type<VoxelCharacter>& type);

    /// Gives each part the voxels whose strongest bone is one of its own.
    void AssignVoxelsToBodyParts();
    void HitVoxels(Vector3 hitWorldPoint, float hitRadius);

    std::vector<VoxelBodyPart> voxelBodyParts;
    Event<VoxelBodyType> onVoxelBodyPartDestroyed;
    /// With the point of the hit. The voxel's node is the listener's from then on.
    Event<const VoxelMeshGenerator::Voxel&, Vector3> onVoxelDestroyed;

private:
    void OnCreate() override;

    std::vector<int> VoxelsOfBones(std::span<const Ref<Node>> bones) const;
    bool IsWithinReach(int voxelId, Vector3 point, float radius) const;
    void BreakOff(int voxelId, Vector3 hitWorldPoint);

    Ref<VoxelMeshGenerator> voxelMeshGenerator;
};

} // namespace effects
