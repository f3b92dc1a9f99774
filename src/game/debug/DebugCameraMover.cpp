/*
 * Swings and zooms the camera by writing its follower's position offset. The first frame derives
 * the widest orbit from the offset it finds, and the sliders take over from there. Zooming
 * rebuilds the present orbit, which orbiting reads, and orbiting stores its slider value, which
 * zooming reads, so each keeps the other's setting.
 */
#include "game/debug/DebugCameraMover.h"

#include "framework/camera/CameraHandler.h"
#include "framework/functions/Utilities.h"

namespace game {
namespace {

constexpr float farthestPullBack = 100;
constexpr float closestDistance = 10;
constexpr float startingZoom = 0.5f;
constexpr Vector3 acrossTarget{-1, 1, -1};

} // namespace

SKERRY_REGISTER(DebugCameraMover);

void DebugCameraMover::Describe(Type<DebugCameraMover>& type) {
    type.Field("cameraSlider", &DebugCameraMover::cameraSlider).Required();
    type.Field("cameraZoomSlider", &DebugCameraMover::cameraZoomSlider).Required();
}

void DebugCameraMover::OnFirstFrame() {
    _cameraFollower = CameraHandler::instance->mainCameraFollower;
    _cameraCurrentStart = _cameraFollower->positionOffset;
    // Negating x and z but not y gives the opposite point at the same height: (3, 5, 4) becomes
    // (-3, 5, -4).
    _cameraCurrentEnd = _cameraCurrentStart * acrossTarget;
    _cameraStart = _cameraCurrentStart - _cameraFollower->GetNode()->Forward() * farthestPullBack;
    _cameraEnd = _cameraStart * acrossTarget;

    cameraZoomSlider->SetValue(startingZoom);
    cameraSlider->onValueChanged.Add(this, &DebugCameraMover::Orbit);
    cameraZoomSlider->onValueChanged.Add(this, &DebugCameraMover::Zoom);
}

Vector3 DebugCameraMover::GetOffsetMovement(Vector3 start, Vector3 end, float value) {
    const bool isOutward = value < 0.5f;
    // The first half runs t up from 0 to 1 and the second runs it back: 0.25 and 0.75 both give
    // 0.5, and the reversed axis puts them on different sides.
    const float t = Clamp01(2 * (isOutward ? value : 1 - value));
    return Utilities::ArcLerp(start, end, isOutward ? axis::right : -axis::right, t);
}

void DebugCameraMover::Orbit(float value) {
    // Only the first call changes the follower's mode; later ones just move the offset.
    if (!std::exchange(_changeMode, true)) {
        _cameraFollower->ChangeRotationMode(TransformFollower::RotationMode::lookAtMode);
        _cameraFollower->eulerOffset = {};
        _cameraFollower->positionSmoothDamp = 0;
    }

    _cameraFollower->positionOffset =
        GetOffsetMovement(_cameraCurrentStart, _cameraCurrentEnd, value);
    moveValue = value;
}

void DebugCameraMover::Zoom(float value) {
    const Vector3 closest = -_cameraFollower->GetNode()->Forward() * closestDistance;
    _cameraCurrentStart = Lerp(_cameraStart, closest, value);
    _cameraCurrentEnd = Lerp(_cameraEnd, closest, value);
    _cameraFollower->positionOffset =
        Lerp(GetOffsetMovement(_cameraStart, _cameraEnd, moveValue), closest, value);
}

} // namespace game
