#pragma once

#include "engine/base/Math.h"

namespace engine {

/// Where a person should reach and look, on top of this frame's animation. All in world space.
/// Every pass starts with the weights at 0, and with the hand where the clips have put it.
struct IkPass {
    Vector3 rightHandPosition{};
    Quaternion rightHandRotation;
    float rightHandPositionWeight = 0;
    float rightHandRotationWeight = 0;

    Vector3 lookAtPosition{};
    float lookAtWeight = 0; ///< Scales the two below.
    float bodyWeight = 0;
    float headWeight = 0;
};

} // namespace engine
