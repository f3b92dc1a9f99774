#pragma once

#include "engine/base/Math.h"

#include <SDL.h>

#include <memory>
#include <optional>

namespace desktop {

/// The game's window, with an OpenGL ES 3 context that is current for as long as it lives.
class Window {
public:
    /// Without a size it is 9:16, fitted to the screen. Throws `std::runtime_error`, with one clear
    /// line, when there is no display or no such context.
    explicit Window(std::optional<engine::Vector2Int> size);
    ~Window();

    /// In the window system's points, as events count them.
    engine::Vector2Int PointSize() const;
    engine::Vector2Int PixelSize() const;

    /// Frames a second, of the display that it is on.
    int RefreshRate() const;

    /// Shows what was drawn.
    void Present();

private:
    struct VideoLibrary {
        VideoLibrary();
        VideoLibrary(const VideoLibrary&) = delete;
        VideoLibrary& operator=(const VideoLibrary&) = delete;
        ~VideoLibrary();
    };

    VideoLibrary _library;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, SDL_GL_DeleteContext};
};

} // namespace desktop
