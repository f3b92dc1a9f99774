/*
 * Registers the asset that `UserInput` loads as its settings and binds its fields to names.
 */
#include "framework/input/UserInputSettings.h"

namespace Nerith::Core {

SKERRY_REGISTER(UserInputSettings);

void UserInputSettings::Describe(Type<UserInputSettings>& type) {
    type.Field("ignoreUI", &UserInputSettings::ignoreUI);
    // Zero means a thin ray, not a cast that is switched off.
    type.Field("tapRaycastRadius", &UserInputSettings::tapRaycastRadius);
    type.Field("tapRaycastLayerMask", &UserInputSettings::tapRaycastLayerMask);
    type.Field("vizualizeJoystick", &UserInputSettings::vizualizeJoystick);
    type.Field("normalizeJoystick", &UserInputSettings::normalizeJoystick);
    // Used as a divisor when `normalizeJoystick` is off, so it must not be zero then.
    type.Field("joystickSens", &UserInputSettings::joystickSens);
    type.Field("joystickDamping", &UserInputSettings::joystickDamping);
    type.Field("dragDamping", &UserInputSettings::dragDamping);
    type.Field("dragMaxMagnitude", &UserInputSettings::dragMaxMagnitude);
}

} // namespace Nerith::Core
