#pragma once

#include "engine/physics/Physics.h"
#include "framework/input/UserInputSettings.h"

namespace Nerith::Core {

class UIInput;

/// Turns the first finger on the screen into gestures. A touch that begins over the UI is ignored
/// for its whole life, unless the UI in the world lets it go as it moves off, and a gesture that
/// nobody listens to is not worked out.
class UserInput final : public Component {
public:
    static void Describe(Type<UserInput>& type);

    // The first touch, whether or not input is enabled.

    static bool TouchBegan();
    static bool TouchRunning();

    /// A touch that is canceled does not end.
    static bool TouchEnd();

    /// In pixels; zero without a touch.
    static Vector2 GetTouchPosition();
    static bool isTouchHoverUI();

    /// In the UI camera's own space, which the swipe, the joystick and the drag are measured in.
    static Vector2 GetRelativeTouchPosition();

    /// Each raises its event if the touch is in that phase.
    void Tap() const;
    void Hold() const;
    void TapRelease() const;

    /// Spares the listeners of `onTapHold`, `onTapRelease` and `onHoldRaycast`.
    void ClearAllEvents();

    Ref<UserInputSettings> settings;

    /// Switching it off under a finger raises no release.
    bool inputEnabled = false;

    Event<> onTap;
    Event<> onTapHold;
    Event<> onTapRelease;

    /// True with what the finger is on; false with nothing when it lifts.
    Event<bool, const RaycastHit&> onTapRaycast;
    Event<bool, const RaycastHit&> onHoldRaycast;

    /// True with the direction while the finger is held; false as it lands and as it lifts.
    Event<bool, Vector2> onJoystick;

    /// The same with the movement since the last frame. It moves the joystick's anchor along.
    Event<bool, Vector2> onDrag;

    /// From the finger back to where it landed, in the first second of a touch.
    Event<Vector2> onSwipe;

private:
    void OnCreate() override;
    void OnFrame() override;

    void ProcessInput();
    void TakeOverLetGoTouch();
    void Raycast(const Event<bool, const RaycastHit&>& listeners, bool isDue) const;
    void Swipe();
    void Joystick();
    void PushJoystick(Vector2 offset);
    void CenterJoystick();
    void DampJoystick(Vector2 direction);
    void Drag();
    Vector2 DampDrag(Vector2 movement);

    static Vector2 ToRelative(Vector2 screenPoint);

    /// Empty when the joystick is not to be drawn.
    Ref<UIInput> JoystickScreen() const;

    Vector2 swipeLastInputPosition;
    Vector2 joystickLastInputPosition;
    float touchTime = 0;
    bool _inputProcessing = false;
    /// Set while a touch that began over the UI, with input on, may still be taken over.
    bool _touchBeganOverUi = false;
    Vector2 joystickDirection;
    Vector2 joystickRef;
    Vector2 dragDamped;
    Vector2 dragRef;
};

} // namespace Nerith::Core
