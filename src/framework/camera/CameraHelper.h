#pragma once

#include "engine/graphics/Camera.h"
#include "framework/Prelude.h"

namespace Nerith::Core::Helpers {

/// Pans, zooms and shakes the camera on its node directly, without the follower's smoothing.
class CameraHelper final : public Component {
public:
    static void Describe(Type<CameraHelper>& type);

    /// One frame's pan, at most `offsetMagnitude` from `currentPosition`. It yields to any tween.
    void UpdateCamera(Vector3 moveDirection, Vector3 currentPosition, float offsetMagnitude);
    void ResetCamera(Vector3 currentPosition);

    void ShakeCamera(float strength, float duration, int vibrato);

    /// One frame's zoom, at most `maxZoom` in from `currentZoom`.
    void ZoomCamera(float currentZoom, float speed, float maxZoom, bool orthographic);
    void ResetZoom(float zoom, bool orthographic);

    inline static Ref<CameraHelper> instance;
    inline static Ref<Camera> mainCamera;

private:
    void OnCreate() override;

    Vector3 cameraOffset;
    Vector3 cameraDamp;
    Vector3 cameraRefDamp;
    float zoomOffset = 0;
    float smoothOffset = 0;
    float dampOffset = 0;
};

} // namespace Nerith::Core::Helpers
