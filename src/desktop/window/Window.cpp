#include "desktop/window/Window.h"

#include "engine/graphics/Screen.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

/// Null unless the program is built with the leak checker.
extern "C" [[gnu::weak]] void __lsan_do_leak_check();

namespace desktop {

using namespace engine;

namespace {

bool HasVariable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

/// Left to itself, SDL falls back on drivers that show nothing, and the game would run unseen.
/// Naming one in SDL_VIDEODRIVER still overrides this.
void AllowOnlyVisibleDrivers() {
    const bool hasX11 = HasVariable("DISPLAY");
    const bool hasWayland = HasVariable("WAYLAND_DISPLAY");
    if (!hasX11 && !hasWayland && !HasVariable("SDL_VIDEODRIVER")) {
        throw std::runtime_error("Cannot open a window: there is no display");
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11");
}

Vector2Int FittedSize() {
    constexpr float partOfScreen = 0.9f;

    SDL_Rect usable{0, 0, Screen::defaultSize.x, Screen::defaultSize.y};
    SDL_GetDisplayUsableBounds(0, &usable);
    const Vector2 room = Vector2(usable.w, usable.h) / Vector2(Screen::defaultSize);
    return Vector2(Screen::defaultSize) * (std::min(room.x, room.y) * partOfScreen);
}

[[noreturn]] void ThrowVideoError(std::string_view what) {
    throw std::runtime_error(fmt::format("Cannot open a window: {} ({})", what, SDL_GetError()));
}

} // namespace

Window::VideoLibrary::VideoLibrary() {
    AllowOnlyVisibleDrivers();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        ThrowVideoError("there is no display");
    }
}

Window::VideoLibrary::~VideoLibrary() {
    SDL_Quit();
}

Window::Window(std::optional<Vector2Int> size) {
    constexpr int channelBits = 8;
    constexpr Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;

    // The engine has depth and samples of its own; the window takes only the finished picture.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, channelBits);
    }

    const Vector2Int points = size.value_or(FittedSize());
    _window.reset(SDL_CreateWindow("Skerry", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   points.x, points.y, flags));
    if (_window) {
        _context.reset(SDL_GL_CreateContext(_window.get()));
    }
    if (!_context) {
        ThrowVideoError("OpenGL ES 3 is not available");
    }
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    // The app has ended by now. Later the driver is unloaded, and what it kept can no longer be
    // told from a leak of our own.
    if (__lsan_do_leak_check != nullptr) {
        __lsan_do_leak_check();
    }
}

Vector2Int Window::PointSize() const {
    Vector2Int size;
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

Vector2Int Window::PixelSize() const {
    Vector2Int size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

int Window::RefreshRate() const {
    constexpr int usualRate = 60;

    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : usualRate;
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

} // namespace desktop
