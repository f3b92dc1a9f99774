#include "effects/motion/LookAtCameraAnimation.h"

#include "engine/graphics/Camera.h"

namespace effects {

SKERRY_REGISTER(LookAtCameraAnimation);

void LookAtCameraAnimation::OnCreate() {
    if (const Ref<Camera> camera = Camera::Main()) {
        _cameraTransform = camera->GetNode();
    }
}

void LookAtCameraAnimation::OnAfterFrame() {
    // A camera that comes later in the scene was not yet running at the creation step.
    if (!_cameraTransform) {
        OnCreate();
    }
    if (_cameraTransform) {
        GetNode()->SetRotation(_cameraTransform->Rotation());
    }
}

} // namespace effects
