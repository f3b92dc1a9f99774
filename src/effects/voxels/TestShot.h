#pragma once

#include "effects/Prelude.h"
#include "effects/voxels/VoxelCharacter.h"
#include "engine/graphics/Camera.h"

namespace effects {

/// An example for `VoxelCharacter`: hits it where the player taps a collider on the layer "Player",
/// and lets the lost voxels tumble away.
class TestShot final : public Component {
private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void ReportPart(VoxelCharacter::VoxelBodyType part);
    void ThrowVoxel(const VoxelMeshGenerator::Voxel& voxel, Vector3 hitPoint);

    LayerMask layerMask;
    Ref<Camera> camera;
};

} // namespace effects
