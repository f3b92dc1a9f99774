#pragma once

#include "engine/graphics/device/GlObject.h"

namespace engine {

/// The depths that the sun sees, in a square texture that compares as it is read.
class ShadowMap {
public:
    explicit ShadowMap(int resolution);

    /// Empties it, and makes it the place that is drawn to.
    void BeginDrawing();

    GLuint Name() const { return _texture; }

private:
    GlTexture _texture;
    GlFramebuffer _framebuffer;
    int _resolution = 0;
};

} // namespace engine
