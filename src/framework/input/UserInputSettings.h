#pragma once

#include "framework/Prelude.h"

namespace Nerith::Core {

/// How touches turn into gestures. Lengths on the screen are in the UI camera's units.
class UserInputSettings final : public Asset {
public:
    static void Describe(Type<UserInputSettings>& type);

    bool ignoreUI = false; ///< Touches that begin over the UI count too.

    float tapRaycastRadius = 0;
    LayerMask tapRaycastLayerMask;

    bool vizualizeJoystick = false;
    bool normalizeJoystick = true; ///< Any drag at all is full deflection.
    float joystickSens = 0.75f;    ///< Otherwise a drag of this length is.
    float joystickDamping = 0;     ///< Seconds.

    float dragDamping = 0; ///< Seconds.
    float dragMaxMagnitude = 100;
};

} // namespace Nerith::Core
