/*
 * Keeps a square depth texture to draw shadows into and look them up from. Its compare mode makes
 * a lookup test a reference depth against the stored one, passing when it is less or equal,
 * instead of returning the stored depth.
 */
#include "engine/graphics/device/ShadowMap.h"

#include "engine/graphics/device/Bindings.h"

namespace engine {

ShadowMap::ShadowMap(int resolution) : _resolution(resolution) {
    BindTexture(TextureUnit::Shadow, _texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, resolution, resolution);
    SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
}

void ShadowMap::BeginDrawing() {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture, 0);
    glViewport(0, 0, _resolution, _resolution);
    // `glClear` leaves the depth alone while the depth mask is off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

} // namespace engine
