#pragma once

#include "effects/Prelude.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"

namespace effects {

/// What lies under the pointer, as this camera sees it. Nothing without a camera.
inline std::optional<RaycastHit> RaycastPointer(Ref<Camera> camera, LayerMask layers) {
    if (!camera) {
        return std::nullopt;
    }
    return Physics::Raycast(camera->ScreenPointToRay(Input::PointerPosition()), infinity, layers);
}

} // namespace effects
