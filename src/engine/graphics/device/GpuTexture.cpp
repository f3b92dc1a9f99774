/*
 * Keeps a texture's pixels in OpenGL, multiplying colours by alpha on the way in and dividing by
 * it again in `Read`. Resizing, sending rows and binding as a target each clear `_hasMipmaps`, and
 * `Refresh` builds the mipmaps anew only when they are wanted and that flag is down.
 */
#include "engine/graphics/device/GpuTexture.h"

#include "engine/graphics/device/Bindings.h"

namespace engine {
namespace {

constexpr int fullChannel = 255;

// Rounds to the nearest by adding half the denominator, which must not be 0. A channel of 200 at
// alpha 128 is stored as 100 and read back as 199. The cap matters when a channel exceeds its
// alpha.
Pixel ScaleColor(Pixel pixel, int numerator, int denominator) {
    const auto scale = [=](int channel) {
        return static_cast<std::uint8_t>(
            std::min((channel * numerator + denominator / 2) / denominator, fullChannel));
    };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

} // namespace

void GpuTexture::Refresh(Texture& texture) {
    Resize(texture.Size());
    // `Resize` may return without binding anything, and the calls below act on the bound texture.
    BindTexture(TextureUnit::Main, _texture);
    SendRows(texture.GetImage(), texture.TakeChangedRows());

    const bool wantsMipmaps = texture.filter == Texture::Filter::Mipmaps;
    const GLint filter = texture.filter == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    SetSampling(wantsMipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter, filter,
                texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (wantsMipmaps && !std::exchange(_hasMipmaps, true)) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void GpuTexture::Resize(Vector2Int size) {
    // A size of 0 goes on to the clamp, which makes it 1 by 1, so that there is storage even then.
    if (size == _size && size != Vector2Int()) {
        return;
    }

    GLint longest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &longest);
    size = glm::clamp(size, 1, longest);
    // Compared again after the clamp: asking twice for 5000 where the limit is 4096 must not wipe
    // the pixels the second time.
    if (std::exchange(_size, size) == size) {
        return;
    }

    BindTexture(TextureUnit::Main, _texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 Image::Filled(size).pixels.data());
    SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    _hasMipmaps = false;
}

void GpuTexture::BindAsTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    glViewport(0, 0, _size.x, _size.y);
    _hasMipmaps = false;
}

Image GpuTexture::Read() {
    Image image = Image::Filled(_size);
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());

    for (Pixel& pixel : image.pixels) {
        // Alpha 0 would divide by zero, and 255 changes nothing.
        if (pixel.a != 0 && pixel.a != fullChannel) {
            pixel = ScaleColor(pixel, fullChannel, pixel.a);
        }
    }
    return image;
}

GLuint GpuTexture::Framebuffer() {
    if (!_framebuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.emplace());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    }
    return *_framebuffer;
}

void GpuTexture::SendRows(const Image& image, Vector2Int rows) {
    // `rows` runs from x up to, but not including, y. An image whose size was clamped no longer
    // matches the storage and is not sent.
    if (rows.x >= rows.y || image.size != _size) {
        return;
    }

    const auto first = image.pixels.begin() + rows.x * _size.x;
    std::vector<Pixel> pixels(first, first + (rows.y - rows.x) * _size.x);
    for (Pixel& pixel : pixels) {
        pixel = ScaleColor(pixel, pixel.a, fullChannel);
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, _size.x, rows.y - rows.x, GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels.data());
    _hasMipmaps = false;
}

} // namespace engine
