/*
 * Lists the members of both presets by name for the type description, where the camera preset
 * takes the shared ones from its base and adds `fov`.
 */
#include "framework/camera/FollowerPresets.h"

namespace Nerith::Core {

// A member added to the struct needs its own line here to become part of the description.
void TransformFollowerPresetData::Describe(Type<TransformFollowerPresetData>& type) {
    type.Field("positionOffset", &TransformFollowerPresetData::positionOffset);
    type.Field("eulerOffset", &TransformFollowerPresetData::eulerOffset);
    type.Field("positionDamping", &TransformFollowerPresetData::positionDamping);
    type.Field("rotationDamping", &TransformFollowerPresetData::rotationDamping);
    type.Field("positionMode", &TransformFollowerPresetData::positionMode);
    type.Field("rotationMode", &TransformFollowerPresetData::rotationMode);
}

void CameraTransformFollowerPresetData::Describe(Type<CameraTransformFollowerPresetData>& type) {
    type.Base<TransformFollowerPresetData>();
    type.Field("fov", &CameraTransformFollowerPresetData::fov);
}

} // namespace Nerith::Core
