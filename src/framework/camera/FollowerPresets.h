#pragma once

#include "framework/camera/TransformFollower.h"

namespace Nerith::Core {

/// How a follower stands to its target.
struct TransformFollowerPresetData {
    static void Describe(Type<TransformFollowerPresetData>& type);

    Vector3 positionOffset;
    Vector3 eulerOffset;
    float positionDamping = 0;
    float rotationDamping = 0;
    TransformFollower::PositionMode positionMode{};
    TransformFollower::RotationMode rotationMode{};
};

/// The same for a camera.
struct CameraTransformFollowerPresetData : TransformFollowerPresetData {
    static void Describe(Type<CameraTransformFollowerPresetData>& type);

    float fov = 0;
};

} // namespace Nerith::Core
