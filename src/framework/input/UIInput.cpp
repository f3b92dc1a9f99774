/*
 * Drives a joystick that appears, follows a direction and fades away. `MoveJoystick` brings it up
 * first if it is hidden, and `FadeJoystick` slides the knob home while the base fades. `isHidden`
 * ties them together: it turns true as the fade starts, so a repeated fade does nothing and a new
 * push brings the joystick back.
 */
#include "framework/input/UIInput.h"

#include "engine/input/Input.h"
#include "engine/ui/UiPoints.h"
#include "engine/ui/UiTweens.h"
#include "framework/screens/UIManager.h"

namespace Nerith::Core {

namespace {

constexpr float knobTravel = 50;
constexpr float joystickSeconds = 0.3f;

} // namespace

SKERRY_REGISTER(UIInput);

void UIInput::Describe(Type<UIInput>& type) {
    type.Base<UIScreen>();
    type.Field("joystick", &UIInput::joystick).Required();
    type.Field("joystickCanvas", &UIInput::joystickCanvas).Required();
}

void UIInput::OnCreate() {
    joystickCanvas->alpha = 0;
    joystickCanvas->GetNode()->SetActive(false);
    isHidden = true;
}

void UIInput::MoveJoystick(Vector2 direction) {
    if (isHidden) {
        ShowJoystick();
    }
    if (!Approximately(Vector3(direction, 0), Vector3(0))) {
        _joystickTween.Kill();
        // A direction of (0.6, 0.8) has length 1 and puts the knob at (30, 40), 50 units out.
        joystick->SetAnchoredPosition(direction * knobTravel);
    }
}

void UIInput::ShowJoystick() {
    ShowJoystickAt(Input::PointerPosition());
}

void UIInput::ShowJoystickAt(Vector2 screenPoint) {
    const Ref<Node> base = joystickCanvas->GetNode();
    tween::Kill(joystickCanvas);
    base->SetActive(true);
    tween::Fade(joystickCanvas, 1, joystickSeconds);

    const auto point = UiPoints::ScreenToLocal(*manager()->mainCanvasRect, screenPoint);
    // A point that cannot be mapped onto the canvas puts the base at the origin.
    base->SetLocalPosition({point.value_or(Vector2(0)), 0});
    isHidden = false;
}

void UIInput::FadeJoystick() {
    if (isHidden) {
        return;
    }
    isHidden = true;

    _joystickTween.Kill();
    _joystickTween = tween::LocalMove(joystick->GetNode(), Vector3(0), joystickSeconds);

    const auto deactivate = [this] { joystickCanvas->GetNode()->SetActive(false); };
    tween::Fade(joystickCanvas, 0, joystickSeconds).OnComplete({this, deactivate});
}

} // namespace Nerith::Core
