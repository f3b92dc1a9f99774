#pragma once

#include "engine/base/Event.h"
#include "engine/base/Time.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

struct AppSettings {
    /// Empty for the folder that belongs to the program.
    std::filesystem::path contentFolder;

    /// Holds the preferences and the log. Empty for a game that keeps nothing.
    std::filesystem::path dataFolder;

    std::uint64_t seed = 0;

    /// When set, UTC starts here and follows the frames, not the system's clock.
    std::optional<Time::Utc> virtualUtc;

    /// Turns on the debug panel and the debugging keys.
    bool isDebug = false;
};

/// One run of the game, from start to quit. There is one at a time, and all process-wide state
/// begins and ends with it. Its host owns it, and calls it between frames only.
class App {
public:
    /// Throws `std::runtime_error` when the data folder cannot be used.
    explicit App(AppSettings settings);
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Without a `Quit` before it this is a crash: no step runs and nothing is saved.
    ~App();

    static App& Current();
    static bool Exists();
    static std::string_view Version();

    /// Activates the first scene. Throws `DataError` when it cannot be loaded.
    void Start(std::string_view scenePath);

    /// One frame, `realDelta` seconds after the last.
    void RunFrame(float realDelta);

    void SetInBackground(bool inBackground);
    bool IsInBackground() const { return _inBackground; }

    /// Raises `onQuit`, tears everything down, and flushes the preferences. Safe twice.
    void Quit();
    bool IsQuitting() const { return _isQuitting; }

    /// Asks the host to quit after this frame.
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }

    const AppSettings& Settings() const { return _settings; }

    /// Frames a second that the host aims for; 0 or less for the display's own rate.
    int targetFrameRate = 60;

    Event<> onBeforeFirstScene;
    Event<> onAfterFirstScene;

    /// None of these comes between a scene's creation steps and the end of its first-frame steps.
    Event<> onBackground;
    Event<> onForeground;
    Event<> onQuit;

    /// The point in the frame at which the host draws.
    Event<> onDraw;

private:
    void RunPhysics();
    void FinishFrame();

    AppSettings _settings;
    bool _inBackground = false;
    bool _isQuitting = false;
    bool _quitRequested = false;
};

} // namespace engine
