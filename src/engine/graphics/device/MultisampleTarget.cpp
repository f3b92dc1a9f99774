/*
 * Holds samples in renderbuffers, which shaders cannot read, so `ResolveTo` blits their colour
 * into a texture. That texture is then the place drawn to, and drawing more samples needs another
 * `Bind`.
 */
#include "engine/graphics/device/MultisampleTarget.h"

namespace engine {

void MultisampleTarget::Bind(Vector2Int size) {
    constexpr GLsizei samples = 4;

    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, size.x, size.y);
    // At the same size the storage and its contents stay, so drawing can go on after a detour to
    // another target.
    if (std::exchange(_size, size) == size) {
        return;
    }

    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(_color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(_depthAndStencil, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

void MultisampleTarget::ResolveTo(GpuTexture& texture) {
    // This binds the texture for reading too, so the samples must be bound for reading after it.
    texture.BindAsTarget();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

} // namespace engine
