#pragma once

#include "effects/Prelude.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Texture.h"

namespace effects {

/// Takes photographs of the scene with a camera of its own, which is inactive in between.
class RealtimeCapture final : public Component {
public:
    static void Describe(Type<RealtimeCapture>& type);

    /// Note that the height comes first. The texture is the caller's, to be given up with
    /// `Assets::Release`; there is none for a size without area.
    Ref<Texture> CaptureTexture(Vector3 cameraPosition, Quaternion cameraRotation, int height,
                                int width);

    inline static Ref<RealtimeCapture> instance;

    Ref<Camera> captureCamera;

private:
    void OnCreate() override;
};

} // namespace effects
