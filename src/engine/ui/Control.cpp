/*
 * Holds what pressable widgets share: whether they can be used, their sound, and the dip and
 * spring of their scale. No animation runs; `PressScale` computes the scale on demand from the
 * time and scale at the last change.
 */
#include "engine/ui/Control.h"

#include "engine/base/Resettable.h"
#include "engine/base/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/FadeGroup.h"

namespace engine {
namespace {

constexpr float dipSeconds = 0.07f;
constexpr float springSeconds = 0.25f;
constexpr float springOvershoot = 4;

Resettable<Event<const std::string&>> controlSoundEvent;

} // namespace

Event<const std::string&>& Control::OnSound() {
    return *controlSoundEvent;
}

void Control::SetInteractable(bool interactable) {
    // Setting the same value again does not call the hook.
    if (interactable != _interactable) {
        _interactable = interactable;
        OnInteractableChanged();
    }
}

bool Control::CanBeUsed() const {
    return _interactable && IsActiveAndEnabled() && FadeGroup::AllowsInteraction(*GetNode());
}

float Control::PressScale() const {
    const auto elapsed = static_cast<float>(Time::PreciseRealNow() - _changedAt);
    if (_isPressed) {
        return Lerp(_scaleAtChange, pressedScale, elapsed / dipSeconds);
    }
    if (elapsed >= springSeconds) {
        return 1;
    }
    // The easing goes past 1 before it settles, so the blend must be unclamped for the control to
    // swell briefly beyond full size.
    const float t = tween::Evaluate(tween::Ease::OutBack, elapsed / springSeconds, springOvershoot);
    return LerpUnclamped(_scaleAtChange, 1.0f, t);
}

void Control::OnPointerDown(const PointerEvent&) {
    if (CanBeUsed()) {
        SetPressed(true);
    }
}

void Control::OnPointerUp(const PointerEvent&) {
    // Asks only whether it was pressed, so a control that became unusable meanwhile still springs
    // back.
    if (_isPressed) {
        SetPressed(false);
        _scaleAtChange = pressedScale; // The quickest tap still shows the whole dip.
    }
}

void Control::OnDisable() {
    _isPressed = false;
    // The spring then runs from 1 to 1, so nothing moves when the control is enabled again.
    _scaleAtChange = 1;
}

void Control::PlaySound() const {
    if (!sound.empty()) {
        OnSound()(sound);
    }
}

void Control::SetPressed(bool pressed) {
    // Must come first: `PressScale` depends on the two members set below. Starting from the
    // present scale avoids a jump in mid-movement.
    _scaleAtChange = PressScale();
    _changedAt = Time::PreciseRealNow();
    _isPressed = pressed;
}

} // namespace engine
