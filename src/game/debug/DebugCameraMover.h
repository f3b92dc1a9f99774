#pragma once

#include "engine/ui/Slider.h"
#include "framework/camera/TransformFollower.h"
#include "game/Prelude.h"

namespace game {

/// Two sliders that swing the camera round its target, and bring it closer.
class DebugCameraMover final : public Component {
public:
    static void Describe(Type<DebugCameraMover>& type);

    /// From `start` round one side to `end` at a half, and back round the other.
    static Vector3 GetOffsetMovement(Vector3 start, Vector3 end, float value);

private:
    void OnFirstFrame() override;

    void Orbit(float value);
    void Zoom(float value);

    Ref<Slider> cameraSlider;
    Ref<Slider> cameraZoomSlider;

    Ref<TransformFollower> _cameraFollower;

    /// Opposite offsets on the widest orbit, and on the present one.
    Vector3 _cameraStart;
    Vector3 _cameraEnd;
    Vector3 _cameraCurrentStart;
    Vector3 _cameraCurrentEnd;

    float moveValue = 0;
    bool _changeMode = false;
};

} // namespace game
