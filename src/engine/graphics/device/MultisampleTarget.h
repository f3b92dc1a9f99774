#pragma once

#include "engine/graphics/device/GpuTexture.h"

namespace engine {

/// Colour and depth at four samples a pixel: where every picture is drawn before it is resolved.
class MultisampleTarget {
public:
    /// Makes it the place that is drawn to. A new size loses what it holds.
    void Bind(Vector2Int size);

    /// Averages the samples into a texture of the same size.
    void ResolveTo(GpuTexture& texture);

private:
    GlFramebuffer _framebuffer;
    GlRenderbuffer _color;
    GlRenderbuffer _depthAndStencil;
    Vector2Int _size;
};

} // namespace engine
