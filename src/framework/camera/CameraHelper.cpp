/*
 * Pans, shakes and zooms by adding smoothed offsets to a base value that the caller passes in each
 * time. `UpdateCamera` and `ZoomCamera` advance their offsets by the frame's time, so they are
 * meant to run once a frame; the two resets clear the offsets and tween back to the base. Panning
 * and shaking act on the node of the follower in `CameraHandler::instance`, which must exist by
 * then, and zooming on the camera found in `OnCreate`.
 */
#include "framework/camera/CameraHelper.h"

#include "framework/camera/CameraHandler.h"
#include "framework/functions/Smoothing.h"

namespace Nerith::Core::Helpers {

namespace {

constexpr float panSpeed = 0.5f;
constexpr float smoothSeconds = 0.1f;
constexpr float resetSeconds = 0.5f;

Ref<Node> FollowerNode() {
    return CameraHandler::instance->mainCameraFollower->GetNode();
}

// Returns a reference, so that one expression both reads and sets the zoom of either projection.
float& ZoomOf(Camera& camera, bool orthographic) {
    return orthographic ? camera.orthographicSize : camera.fieldOfView;
}

} // namespace

SKERRY_REGISTER(CameraHelper);

void CameraHelper::Describe(Type<CameraHelper>& type) {
    type.Operation("UpdateCamera", &CameraHelper::UpdateCamera);
    type.Operation("ResetCamera", &CameraHelper::ResetCamera);
    type.Operation("ShakeCamera", &CameraHelper::ShakeCamera);
    type.Operation("ZoomCamera", &CameraHelper::ZoomCamera);
    type.Operation("ResetZoom", &CameraHelper::ResetZoom);
}

void CameraHelper::OnCreate() {
    instance = this;
    mainCamera = Find<Camera>();
}

void CameraHelper::UpdateCamera(Vector3 moveDirection, Vector3 currentPosition,
                                float offsetMagnitude) {
    const Ref<Node> rig = FollowerNode();
    if (tween::IsTweening(rig)) {
        return;
    }

    // The pan follows the node's own right and up axes, so it stays in the plane of the view.
    const Vector3 pan = rig->Right() * moveDirection.x + rig->Up() * moveDirection.y;
    // The limit applies to the stored offset, so pushing on at the edge builds up nothing that
    // must be undone first. A full push over 0.02 seconds adds 0.01.
    cameraOffset = ClampLength(cameraOffset + pan * (Time::Delta() * panSpeed), offsetMagnitude);
    cameraDamp = SmoothDamp(cameraDamp, cameraOffset, cameraRefDamp, smoothSeconds);
    rig->SetLocalPosition(currentPosition + cameraDamp);
}

void CameraHelper::ResetCamera(Vector3 currentPosition) {
    // A running shake or move has to end first, or it would go on writing the same position as the
    // new move. While that move runs, `UpdateCamera` holds back.
    tween::Kill(FollowerNode());
    cameraOffset = Vector3(0);
    cameraDamp = Vector3(0);
    tween::LocalMove(FollowerNode(), currentPosition, resetSeconds);
}

void CameraHelper::ShakeCamera(float strength, float duration, int vibrato) {
    tween::ShakePosition(FollowerNode(), Vector3(strength), duration, vibrato);
}

void CameraHelper::ZoomCamera(float currentZoom, float speed, float maxZoom, bool orthographic) {
    zoomOffset = Clamp(zoomOffset + Time::Delta() * speed, 0, maxZoom);
    smoothOffset = SmoothDamp(smoothOffset, zoomOffset, dampOffset, smoothSeconds);
    // Lower values show less of the scene: a `currentZoom` of 60 and an offset of 5 give 55.
    ZoomOf(*mainCamera, orthographic) = currentZoom - smoothOffset;
}

void CameraHelper::ResetZoom(float zoom, bool orthographic) {
    const Ref<Camera> camera = mainCamera;
    tween::Kill(camera);
    zoomOffset = 0;
    smoothOffset = 0;

    const auto apply = [camera, orthographic](float value) {
        ZoomOf(*camera, orthographic) = value;
    };
    tween::Number(ZoomOf(*camera, orthographic), zoom, resetSeconds, {camera, apply});
}

} // namespace Nerith::Core::Helpers
