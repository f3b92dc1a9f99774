#include "engine/graphics/device/OffscreenContext.h"

#include "engine/graphics/Graphics.h"

#include <EGL/eglext.h>

namespace engine {

OffscreenContext::OffscreenContext() {
    _display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    if (_display == EGL_NO_DISPLAY || eglInitialize(_display, nullptr, nullptr) == EGL_FALSE) {
        throw GraphicsError("there is no EGL driver that can draw off screen");
    }

    constexpr std::array<EGLint, 3> attributes{EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    eglBindAPI(EGL_OPENGL_ES_API);
    _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes.data());
    if (_context == EGL_NO_CONTEXT ||
        eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context) == EGL_FALSE) {
        throw GraphicsError("OpenGL ES 3 is not available");
    }
}

// The display stays initialised: it belongs to the process, and a later app may want it again.
OffscreenContext::~OffscreenContext() {
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
}

} // namespace engine

/// What Mesa's drivers keep until the process ends is none of the leak checker's business.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\nleak:libgallium\n";
}
