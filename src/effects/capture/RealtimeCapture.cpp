/*
 * Photographs the scene by lending its camera a temporary render texture for one render.
 * CaptureTexture switches the camera's node on, renders, copies the pixels out through
 * CaptureTool, and then undoes the loan. Callers reach the component through instance, which holds
 * the one created last.
 */
#include "effects/capture/RealtimeCapture.h"

#include "effects/capture/CaptureTool.h"

namespace effects {

SKERRY_REGISTER(RealtimeCapture);

void RealtimeCapture::Describe(Type<RealtimeCapture>& type) {
    type.Field("captureCamera", &RealtimeCapture::captureCamera).Required();
}

void RealtimeCapture::OnCreate() {
    instance = this;
}

Ref<Texture> RealtimeCapture::CaptureTexture(Vector3 cameraPosition, Quaternion cameraRotation,
                                             int height, int width) {
    if (width <= 0 || height <= 0) {
        return {};
    }

    const Ref<RenderTexture> film = RenderTexture::Create({width, height}, this);
    Node& cameraNode = *captureCamera->GetNode();
    captureCamera->targetTexture = film;
    cameraNode.SetActive(true);
    cameraNode.SetPose(cameraPosition, cameraRotation);
    captureCamera->Render();

    // The copy has to be made before film is released below.
    const Ref<Texture> photograph = CaptureTool::RenderTextureToTexture2D(film);

    cameraNode.SetActive(false);
    // The camera lets go of film first, so that it is not left aimed at a released texture.
    captureCamera->targetTexture = {};
    Assets::Release(film);
    return photograph;
}

} // namespace effects
