#pragma once

#include "engine/graphics/Camera.h"
#include "framework/camera/FollowerPresets.h"

namespace Nerith::Core {

/// Where everything finds the stage's two cameras, and the follower that steers the view.
class CameraHandler final : public Component {
public:
    static void Describe(Type<CameraHandler>& type);

    /// The offsets change at once, and the field of view over half a second.
    void SetCameraPreset(const CameraTransformFollowerPresetData& preset);

    /// Empty in a scene that has no handler.
    static Ref<Camera> MainCamera() { return instance ? instance->mainCamera : nullptr; }

    inline static Ref<CameraHandler> instance;

    Ref<TransformFollower> mainCameraFollower;
    Ref<Camera> uiCamera;
    Ref<Camera> mainCamera;

private:
    void OnCreate() override;
};

} // namespace Nerith::Core
