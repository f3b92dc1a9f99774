#pragma once

#include "desktop/Session.h"
#include "engine/audio/AudioClip.h"
#include "sim/Report.h"
#include "sim/WaveWriter.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

namespace sim {

struct SimulationSettings {
    desktop::Options options;
    std::uint64_t seed = 1;
    int framesPerSecond = 60;

    /// When set, this stage id is stored before the game starts.
    std::optional<int> stage;

    /// When set, the sound goes to the sound device, the frames keep to real time so that it is
    /// heard as played, and each sound that starts is written here with its second.
    std::filesystem::path soundLog;

    /// When set, the sound is rendered into this wave file instead, on the game's clock: the
    /// frames need not keep to real time, and one seed and script give one recording.
    std::filesystem::path wave;

    engine::Time::Utc utc = std::chrono::sys_days(std::chrono::January / 1 / 2030);
};

/// The game with no window, on a virtual clock, as fast as the processor goes unless it plays
/// sound.
class Simulation : public engine::Object {
public:
    /// Makes the app. Content can still be provided, and preferences set, before `Start`.
    explicit Simulation(const SimulationSettings& settings);

    void Start(std::string scene = {}) { _session.Start(std::move(scene)); }

    /// One frame. In the background only the clock moves, as on a phone.
    void Step();
    void RunFor(double realSeconds);

    /// Steps until the condition holds, and returns false if it does not within the limit of game
    /// time.
    bool RunUntil(const std::function<bool()>& condition, double mostGameSeconds);

    /// The same for what comes at the wall clock's pace, as from a server or another thread: the
    /// limit is of real time, however fast the game's clock runs.
    bool RunUntilInRealTime(const std::function<bool()>& condition, double mostRealSeconds);

    /// Completes the report, and quits in good order.
    void Quit();

    /// Writes a mark into the sound log at this second, for what judges the recording to divide
    /// it by.
    void MarkSound(std::string_view name);

    desktop::Session& GetSession() { return _session; }
    engine::App& GetApp() { return _session.GetApp(); }

    Report report;

private:
    void LogSound(engine::Ref<engine::AudioClip> clip, float gain);
    /// Writes a line into the sound log, after its second.
    void WriteSoundLine(std::string_view line);
    /// How the limiter has acted, at the end of the log.
    void LogLimiting();
    /// Paces the frames to the sound device's clock.
    void KeepToRealTime();
    /// Renders a frame's worth of the mix into the wave file, after one in which a scene was read
    /// or came in once its clips are synthesised.
    void RecordFrame(double seconds, bool loaded);
    /// The second of the sound heard now: of the wave file, or of the device since it opened.
    double SoundSecond() const;

    desktop::Session _session;
    float _frameSeconds;
    std::ofstream _soundLog;
    std::chrono::steady_clock::time_point _soundOpened;
    std::chrono::steady_clock::time_point _due;
    std::unique_ptr<WaveWriter> _wave;
    std::vector<float> _block;
    double _framesOwed = 0; ///< Of samples, the part of one that the last frame left.
    double _secondsInBackground = 0;
    bool _sceneIsFresh = true;
};

} // namespace sim
