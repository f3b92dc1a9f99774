#pragma once

#include "effects/Prelude.h"

namespace effects {

/// Keeps its node turned as the main camera is, so that a flat thing on it is seen square on.
class LookAtCameraAnimation final : public Component {
private:
    void OnCreate() override;
    void OnAfterFrame() override;

    Ref<Node> _cameraTransform;
};

} // namespace effects
