/*
 * Publishes the handler through `instance` on creation, and applies a camera preset in two parts:
 * the follower takes its settings at once, while a tween moves the field of view from its present
 * value.
 */
#include "framework/camera/CameraHandler.h"

namespace Nerith::Core {

namespace {

constexpr float fieldOfViewSeconds = 0.5f;

} // namespace

SKERRY_REGISTER(CameraHandler);

void CameraHandler::Describe(Type<CameraHandler>& type) {
    type.Priority(-5);
    type.Field("mainCameraFollower", &CameraHandler::mainCameraFollower);
    type.Field("uiCamera", &CameraHandler::uiCamera);
    type.Field("mainCamera", &CameraHandler::mainCamera);
}

void CameraHandler::OnCreate() {
    instance = this;
}

void CameraHandler::SetCameraPreset(const CameraTransformFollowerPresetData& preset) {
    mainCameraFollower->SetPreset(preset);

    const Ref<Camera> camera = mainCamera;
    // The setter holds its own `Ref`, so reassigning `mainCamera` does not redirect a running
    // tween.
    tween::Number(camera->fieldOfView, preset.fov, fieldOfViewSeconds,
                  {camera, [camera](float degrees) { camera->fieldOfView = degrees; }});
}

} // namespace Nerith::Core
