#include "engine/graphics/Graphics.h"

namespace engine {

// TODO(device): draw.
void Graphics::Render(Camera&) {
    throw GraphicsError("there is no graphics device");
}

Image Graphics::ReadPixels(RenderTexture&) {
    throw GraphicsError("there is no graphics device");
}

} // namespace engine
