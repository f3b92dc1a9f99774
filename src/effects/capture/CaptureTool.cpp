/*
 * Registers the capture settings as fields, and copies a render texture's pixels into a new
 * texture through a static method that needs no component.
 */
#include "effects/capture/CaptureTool.h"

namespace effects {

SKERRY_REGISTER(CaptureTool);

void CaptureTool::Describe(Type<CaptureTool>& type) {
    type.Field("targetModel", &CaptureTool::targetModel);
    type.Field("renderTexture", &CaptureTool::renderTexture);
    type.Field("fps", &CaptureTool::fps);
    type.Field("animations", &CaptureTool::animations);
    type.Field("savePath", &CaptureTool::savePath);
}

Ref<Texture> CaptureTool::RenderTextureToTexture2D(Ref<RenderTexture> rTex) {
    // The pixels are copied out, so the caller may release rTex afterwards.
    return Texture::Create(rTex->ReadPixels());
}

} // namespace effects
