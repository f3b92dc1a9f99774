#pragma once

#include "engine/graphics/Texture.h"
#include "engine/graphics/device/GlObject.h"

#include <optional>

namespace engine {

/// The device's copy of a texture. Its colours are multiplied by their alpha, so that filtering
/// leaves no fringes.
class GpuTexture {
public:
    /// Takes over the texture's size, its settings, and the pixels that have changed.
    void Refresh(Texture& texture);

    /// A new size makes it transparent. No side grows beyond what the device allows.
    void Resize(Vector2Int size);

    /// Makes all of it the place that is drawn to.
    void BindAsTarget();

    /// With colours no longer multiplied by their alpha.
    Image Read();

    GLuint Name() const { return _texture; }
    GLuint Framebuffer();
    Vector2Int Size() const { return _size; }

private:
    void SendRows(const Image& image, Vector2Int rows);

    GlTexture _texture;
    std::optional<GlFramebuffer> _framebuffer;
    Vector2Int _size;
    bool _hasMipmaps = false;
};

} // namespace engine
