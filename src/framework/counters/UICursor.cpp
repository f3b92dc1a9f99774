/*
 * Draws a hand that fades in on a press, trails the pointer while it is held and fades out on
 * release. OnFrame polls the input and hands over to Follow, which keeps the target point and the
 * damping velocity from frame to frame. cursorShowed tells the first frame of a press from the
 * later ones.
 */
#include "framework/counters/UICursor.h"

#include "engine/input/Input.h"
#include "engine/ui/UiPoints.h"
#include "engine/ui/UiTweens.h"
#include "framework/functions/Smoothing.h"
#include "framework/user/User.h"
#include "framework/user/UserSession.h"

namespace Nerith::Core {
namespace {

constexpr float cursorShowSeconds = 0.2f;
constexpr float cursorHideSeconds = 0.5f;

} // namespace

SKERRY_REGISTER(UICursor);

void UICursor::Describe(Type<UICursor>& type) {
    type.Base<UIScreen>();
    type.Field("cursor", &UICursor::cursor).Required();
    type.Field("enableOnGameStart", &UICursor::enableOnGameStart);
    type.Field("smooth", &UICursor::smooth);
    type.Field("speed", &UICursor::speed);
}

void UICursor::ShowCursor() {
    tween::Fade(canvas, 1, cursorShowSeconds);
}

void UICursor::HideCursor() {
    tween::Fade(canvas, 0, cursorHideSeconds);
}

void UICursor::OnFirstFrame() {
    // A stage starts its run before this step, and would never announce it again.
    if (enableOnGameStart && !User::GetSession()->gameStarted()) {
        User::GetSession()->onGameRunned.Add(this, [this] { GetNode()->SetActive(true); });
        GetNode()->SetActive(false);
    }
}

void UICursor::OnFrame() {
    if (Input::IsPointerHeld()) {
        Follow();
    }
    if (Input::WasPointerReleased()) {
        cursorShowed = false;
        HideCursor();
    }
}

void UICursor::Follow() {
    const RectTransform& screen = *RectTransform::Of(*GetNode());
    // A point that cannot be converted leaves the last one in force.
    mousePoint = UiPoints::ScreenToLocal(screen, Input::PointerPosition()).value_or(mousePoint);
    if (!std::exchange(cursorShowed, true)) {
        // The first frame of a press jumps to the pointer, so the hand does not glide in from
        // where it was last let go.
        cursor->SetLocalPosition(Vector3(mousePoint, 0));
        ShowCursor();
    }

    const Vector2 next =
        SmoothDamp(Vector2(cursor->LocalPosition()), mousePoint, velocity, smooth, speed);
    cursor->SetLocalPosition(Vector3(next, 0));
}

} // namespace Nerith::Core
