#pragma once

#include "desktop/Session.h"
#include "desktop/window/FramePacer.h"
#include "desktop/window/Window.h"

namespace desktop {

/// The game in its window. Minimising that is going to the background, where nothing runs or is
/// drawn; closing it, SIGINT and SIGTERM are quitting.
class GameLoop final : public engine::Object {
public:
    /// Throws `std::runtime_error`, with one clear line, when the game cannot start.
    explicit GameLoop(const Options& options);

    /// Returns once the game has quit in good order.
    void Run();

private:
    void TakeEvents();
    void Handle(const SDL_WindowEvent& event);
    void SetInBackground(bool inBackground);
    void FitScreen();
    void RunFrame();
    void Draw();

    // The window comes first: its context must outlive the app.
    Window _window;
    Session _session;
    FramePacer _pacer;
    bool _audioWasPaused = false;
};

} // namespace desktop
