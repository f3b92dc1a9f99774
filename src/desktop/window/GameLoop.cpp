/*
 * Runs the game from one thread: events are taken first, then a frame is simulated, drawn,
 * presented and paced. The constructor sets up graphics and sound before it starts the session,
 * and Run repeats until a signal or the app asks to quit. While the app is in the background, the
 * loop waits for events instead of running frames. Window size and frame rate are read afresh for
 * each frame.
 */
#include "desktop/window/GameLoop.h"

#include "desktop/window/InputEvents.h"
#include "engine/audio/Audio.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"

#include <csignal>
#include <random>

namespace desktop {

using namespace engine;

namespace {

// A signal handler may do very little, so it only sets this flag, and Run looks at it between
// frames.
volatile std::sig_atomic_t wasSignalled = 0;

void QuitOnSignals() {
    for (const int signal : {SIGINT, SIGTERM}) {
        std::signal(signal, [](int) { wasSignalled = 1; });
    }
}

} // namespace

GameLoop::GameLoop(const Options& options)
    : _window(options.size), _session(options, std::random_device()()) {
    QuitOnSignals();
    Graphics::UseCurrentContext();
    Audio::OpenDevice();
    FitScreen();

    // Something to look at while the first scene loads.
    Graphics::DrawToWindow();
    _window.Present();

    _session.GetApp().onDraw.Add(this, &GameLoop::Draw);
    _session.Start();
}

void GameLoop::Run() {
    constexpr int backgroundPollMs = 100;

    App& app = _session.GetApp();
    // Throws away the time spent in the constructor, which would otherwise count towards the first
    // frame.
    _pacer.TakeElapsed();
    while (wasSignalled == 0 && !app.IsQuitRequested()) {
        TakeEvents();
        if (app.IsInBackground()) {
            // With a null event SDL leaves what arrives in the queue for TakeEvents. The timeout
            // lets a signal be noticed even when no event comes.
            SDL_WaitEventTimeout(nullptr, backgroundPollMs);
        } else {
            RunFrame();
        }
    }
    app.Quit();
}

void GameLoop::TakeEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            _session.GetApp().RequestQuit();
        } else if (event.type == SDL_WINDOWEVENT) {
            Handle(event.window);
        } else {
            FeedInput(event, _window);
        }
    }
}

void GameLoop::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        SetInBackground(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        SetInBackground(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Input::CancelAll();
        break;
    default:
        break;
    }
}

void GameLoop::SetInBackground(bool inBackground) {
    App& app = _session.GetApp();
    // One minimising may report both hidden and minimised. Without this test the second would save
    // the pause made by the first, and the sound would stay off after restoring.
    if (inBackground == app.IsInBackground()) {
        return;
    }

    // An advert may be holding the sound already, and must go on doing so afterwards.
    if (inBackground) {
        Input::CancelAll();
        app.SetInBackground(true);
        _audioWasPaused = Audio::IsPaused();
        Audio::SetPaused(true);
    } else {
        Audio::SetPaused(_audioWasPaused);
        app.SetInBackground(false);
    }
}

void GameLoop::FitScreen() {
    const Vector2Int pixels = _window.PixelSize();
    // The second value is pixels per point: 1600 pixels over 800 points gives 2.
    Screen::Set(pixels, static_cast<float>(pixels.y) / static_cast<float>(_window.PointSize().y));
}

void GameLoop::RunFrame() {
    App& app = _session.GetApp();
    FitScreen();
    app.RunFrame(_pacer.TakeElapsed());
    _window.Present();
    // A target of zero or less means the display's own rate.
    _pacer.Wait(app.targetFrameRate > 0 ? app.targetFrameRate : _window.RefreshRate());
}

void GameLoop::Draw() {
    Graphics::DrawToWindow();
}

} // namespace desktop
