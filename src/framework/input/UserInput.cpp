/*
 * Polls the first touch each frame and raises gesture events from it. `ProcessInput` decides as a
 * touch begins whether the world gets it, and keeps the answer in `_inputProcessing` for the
 * frames that follow. The gesture methods then run in a fixed order, each testing the phase for
 * itself. The joystick and the drag share one anchor, `joystickLastInputPosition`, so their order
 * matters. With input off, the frame only forgets a touch held by the UI and fades the joystick.
 */
#include "framework/input/UserInput.h"

#include "engine/input/Input.h"
#include "engine/ui/UiRaycast.h"
#include "engine/ui/UiSystem.h"
#include "framework/camera/CameraHandler.h"
#include "framework/functions/Extensions.h"
#include "framework/functions/Smoothing.h"
#include "framework/input/UIInput.h"
#include "framework/screens/UIManager.h"

namespace Nerith::Core {

namespace {

constexpr float swipeSeconds = 1;

/// A released stick that is nearer to the centre than this is taken to be there.
constexpr float joystickRestRadius = 0.1f;

bool IsFirstTouchIn(TouchPhase phase) {
    const Touch* touch = Input::FirstTouch();
    return touch != nullptr && touch->phase == phase;
}

} // namespace

SKERRY_REGISTER(UserInput);

void UserInput::Describe(Type<UserInput>& type) {
    type.Field("inputEnabled", &UserInput::inputEnabled);
}

// The touch

bool UserInput::TouchBegan() {
    return IsFirstTouchIn(TouchPhase::Began);
}

bool UserInput::TouchRunning() {
    // A touch has one phase at a time, so the frames in which it lands or lifts do not count as
    // running.
    return IsFirstTouchIn(TouchPhase::Moved) || IsFirstTouchIn(TouchPhase::Stationary);
}

bool UserInput::TouchEnd() {
    return IsFirstTouchIn(TouchPhase::Ended);
}

Vector2 UserInput::GetTouchPosition() {
    const Touch* touch = Input::FirstTouch();
    return touch != nullptr ? touch->position : Vector2(0);
}

bool UserInput::isTouchHoverUI() {
    // Without a touch this tests the point (0, 0).
    return static_cast<bool>(UiRaycast::Top(GetTouchPosition()));
}

Vector2 UserInput::GetRelativeTouchPosition() {
    return ToRelative(GetTouchPosition());
}

Vector2 UserInput::ToRelative(Vector2 screenPoint) {
    const Camera& camera = *CameraHandler::instance->uiCamera;
    const Vector3 point = camera.ScreenToWorldPoint({screenPoint, camera.Position().z});
    // Measured in the camera node's space, so that a camera that moves does not look like a finger
    // that moves.
    return Vector2(camera.GetNode()->InverseTransformPoint(point));
}

// The frame

void UserInput::OnCreate() {
    // Needed even while input is off, since `OnFrame` then asks `JoystickScreen`, which reads it.
    settings = Assets::Load<UserInputSettings>("Input Settings");
}

void UserInput::OnFrame() {
    if (inputEnabled) {
        ProcessInput();
    } else {
        // A touch that began while input was off is never seen as beginning.
        _touchBeganOverUi = false;
        if (const Ref<UIInput> screen = JoystickScreen()) {
            screen->FadeJoystick();
        }
    }
}

void UserInput::ProcessInput() {
    if (TouchBegan()) {
        // With `ignoreUI` set, the UI is not even asked what lies under the finger.
        _inputProcessing = settings->ignoreUI || !isTouchHoverUI();
        _touchBeganOverUi = !_inputProcessing;
    } else if (_touchBeganOverUi && TouchRunning() && Service<UiSystem>().Pointer().HasLetGo()) {
        // The gestures below run in this same frame, so the listeners get the way walked so far at
        // once.
        TakeOverLetGoTouch();
    }
    if (!_inputProcessing) {
        return;
    }

    Raycast(onTapRaycast, TouchBegan());
    Raycast(onHoldRaycast, TouchRunning());
    Tap();
    Hold();
    TapRelease();
    Swipe();
    // Must come before `Drag`, which moves the shared anchor to the finger. The other way round,
    // the offset measured here would be zero in each running frame.
    Joystick();
    Drag();

    if (TouchEnd()) {
        // Cleared only after the gestures, so that they still see the touch lift.
        _inputProcessing = false;
    }
}

/// A touch that the UI in the world has let go walks from where it began, as if it had begun on
/// the world. It begins for the world now: `onTap` is raised, but no ray is cast for it.
void UserInput::TakeOverLetGoTouch() {
    _inputProcessing = true;
    // Makes the takeover happen once per touch.
    _touchBeganOverUi = false;
    const Vector2 landing = Service<UiSystem>().Pointer().PressPosition();
    const Vector2 start = ToRelative(landing);
    swipeLastInputPosition = start;
    joystickLastInputPosition = start;
    // The second allowed for a swipe counts from the takeover, not from the landing.
    touchTime = Time::SinceSceneLoad();

    // The stick measures from there, so it is drawn from there too.
    const Ref<UIInput> screen = onJoystick.HasListeners() ? JoystickScreen() : nullptr;
    if (screen) {
        // This also marks the joystick as shown, so that `MoveJoystick`, later in the frame, does
        // not place it anew under the finger.
        screen->ShowJoystickAt(landing);
    }
    // Raised by hand, since `Tap` waits for a touch in its first frame and this one is past it.
    onTap();
}

void UserInput::ClearAllEvents() {
    onTap.Clear();
    onTapRaycast.Clear();
    onJoystick.Clear();
    onDrag.Clear();
    onSwipe.Clear();
}

// Gestures

void UserInput::Tap() const {
    if (TouchBegan()) {
        onTap();
    }
}

void UserInput::Hold() const {
    if (TouchRunning()) {
        onTapHold();
    }
}

void UserInput::TapRelease() const {
    if (TouchEnd()) {
        onTapRelease();
    }
}

void UserInput::Raycast(const Event<bool, const RaycastHit&>& listeners, bool isDue) const {
    if (isDue && listeners.HasListeners()) {
        const Ray ray = CameraHandler::instance->mainCamera->ScreenPointToRay(GetTouchPosition());
        const float radius = settings->tapRaycastRadius;
        const LayerMask layers = settings->tapRaycastLayerMask;

        // A radius of zero casts a thin ray; any other casts a sphere, which forgives a tap that
        // just misses.
        const auto hit = radius != 0 ? Physics::SphereCast(ray, radius, infinity, layers)
                                     : Physics::Raycast(ray, infinity, layers);
        // A miss raises nothing: false is kept for the finger lifting, whether or not anything was
        // hit before.
        if (hit) {
            listeners(true, *hit);
        }
    }
    if (TouchEnd()) {
        listeners(false, {});
    }
}

void UserInput::Swipe() {
    if (!onSwipe.HasListeners()) {
        return;
    }

    const Vector2 position = GetRelativeTouchPosition();
    if (TouchBegan()) {
        swipeLastInputPosition = position;
        touchTime = Time::SinceSceneLoad();
    }
    if (TouchRunning() && Time::SinceSceneLoad() - touchTime < swipeSeconds) {
        // Raised in each running frame of that second. A finger that landed at (1, 0) and is now
        // at (3, 0) gives (-2, 0).
        onSwipe(swipeLastInputPosition - position);
    }
}

void UserInput::Joystick() {
    if (!onJoystick.HasListeners()) {
        return;
    }

    const Vector2 position = GetRelativeTouchPosition();
    if (TouchBegan()) {
        joystickLastInputPosition = position;
    }

    if (TouchRunning()) {
        PushJoystick(position - joystickLastInputPosition);
    } else {
        CenterJoystick();
    }
}

void UserInput::PushJoystick(Vector2 offset) {
    // Without normalising, a `joystickSens` of 0.75 turns an offset of 0.375 into half deflection,
    // and one of 1.5 is cut from 2 to 1.
    const Vector2 direction = settings->normalizeJoystick
                                  ? Normalized(offset)
                                  : ClampLength(offset / settings->joystickSens, 1);
    // A resting finger with a `joystickSens` of zero gives 0 / 0, which is not a number. Damping
    // would carry that into `joystickDirection` and on into later frames, so the last good
    // direction is kept.
    if (!Extensions::isVectorHasNaN(direction)) {
        DampJoystick(direction);
        onJoystick(true, joystickDirection);
    }
    if (const Ref<UIInput> screen = JoystickScreen()) {
        screen->MoveJoystick(joystickDirection);
    }
}

void UserInput::CenterJoystick() {
    DampJoystick(Vector2(0));
    onJoystick(false, joystickDirection);

    // A lifted touch gets one step of easing here. A remainder of length 0.08 is dropped, while
    // one of 0.3 stays as the start for the next touch.
    if (glm::length(joystickDirection) < joystickRestRadius) {
        joystickDirection = Vector2(0);
    }
    if (const Ref<UIInput> screen = JoystickScreen()) {
        screen->FadeJoystick();
    }
}

Ref<UIInput> UserInput::JoystickScreen() const {
    return settings->vizualizeJoystick ? UIManager::GetModule<UIInput>() : nullptr;
}

void UserInput::DampJoystick(Vector2 direction) {
    const float damping = settings->joystickDamping;
    // `joystickRef` carries the easing's rate of change from call to call, so nothing else may
    // write to it.
    joystickDirection =
        damping != 0 ? SmoothDamp(joystickDirection, direction, joystickRef, damping) : direction;
}

void UserInput::Drag() {
    if (!onDrag.HasListeners()) {
        return;
    }

    const Vector2 position = GetRelativeTouchPosition();
    if (TouchBegan()) {
        joystickLastInputPosition = position;
    }
    if (!TouchRunning()) {
        // Reached as the finger lands and as it lifts: the movement eases toward zero instead of
        // stopping dead.
        onDrag(false, DampDrag(Vector2(0)));
        return;
    }

    const Vector2 movement =
        ClampLength(position - joystickLastInputPosition, settings->dragMaxMagnitude);
    if (!Extensions::isVectorHasNaN(movement)) {
        onDrag(true, DampDrag(movement));
    }
    // Makes the next movement a step, not a total: positions 1, 1.5 and 2.25 give 0.5 and then
    // 0.75.
    joystickLastInputPosition = position;
}

Vector2 UserInput::DampDrag(Vector2 movement) {
    if (settings->dragDamping <= 0) {
        return movement;
    }
    dragDamped = SmoothDamp(dragDamped, movement, dragRef, settings->dragDamping);
    return dragDamped;
}

} // namespace Nerith::Core
