#pragma once

#include "engine/graphics/Image.h"

#include <stdexcept>

namespace engine {

class Camera;
class RenderTexture;

/// There is no OpenGL ES 3 to draw with. The message is one line, fit to show.
class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What one picture cost, over all its passes.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Makes pictures of the scene. Nothing else in the engine needs a graphics context. Whatever is
/// asked for without one makes an off-screen context, or throws `GraphicsError`.
class Graphics {
public:
    /// For a host with a window: the context that is current now stays so until the app has ended.
    static void UseCurrentContext();

    /// Draws every camera and the overlay into the window's back buffer.
    static void DrawToWindow();

    /// The same picture, in memory.
    static Image Capture();

    /// Draws one camera into its target texture.
    static void Render(Camera& camera);
    static Image ReadPixels(RenderTexture& texture);

    /// Of the last picture.
    static DrawStats Stats();
};

} // namespace engine
