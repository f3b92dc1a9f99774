#pragma once

#include "engine/ui/RectTransform.h"
#include "framework/screens/UIScreen.h"

namespace Nerith::Core {

/// Draws the floating joystick where the finger went down.
class UIInput final : public UIScreen {
public:
    static void Describe(Type<UIInput>& type);

    /// Shows it if need be. A direction of zero leaves the knob where it is.
    void MoveJoystick(Vector2 direction);
    /// Under the finger.
    void ShowJoystick();
    /// Centred on a point of the screen, in pixels.
    void ShowJoystickAt(Vector2 screenPoint);
    void FadeJoystick();

    Ref<RectTransform> joystick;   ///< The knob.
    Ref<FadeGroup> joystickCanvas; ///< The base, with the knob on it.
    bool isHidden = true;          ///< Also while it fades out.

private:
    void OnCreate() override;

    tween::Tween _joystickTween;
};

} // namespace Nerith::Core
