#pragma once

#include <EGL/egl.h>

namespace engine {

/// An OpenGL ES 3 context that needs no display. It is current for as long as it lives.
class OffscreenContext {
public:
    /// Throws `GraphicsError`.
    OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

private:
    EGLDisplay _display = EGL_NO_DISPLAY;
    EGLContext _context = EGL_NO_CONTEXT;
};

} // namespace engine
