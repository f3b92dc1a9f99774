#include "sim/Simulation.h"

#include "engine/audio/Audio.h"
#include "engine/base/AwaitRealTime.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessorTime.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "sim/Allocations.h"
#include "sim/autoplay/StageLog.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

namespace sim {

using namespace engine;

Simulation::Simulation(const SimulationSettings& settings)
    : _session(settings.options, settings.seed, settings.utc),
      _frameSeconds(1.0f / static_cast<float>(settings.framesPerSecond)) {
    Service<StageLog>();
    if (settings.stage) {
        Preferences::SetInt("Stage", *settings.stage);
    }

    if (!settings.wave.empty()) {
        _wave = std::make_unique<WaveWriter>(settings.wave, Audio::sampleRate);
        Audio::OpenLoopback();
    } else if (!settings.soundLog.empty()) {
        Audio::OpenDevice();
    }
    if (!settings.soundLog.empty()) {
        _soundLog.open(settings.soundLog);
        if (!_soundLog) {
            throw std::runtime_error("Cannot write " + settings.soundLog.string());
        }
        _soundOpened = std::chrono::steady_clock::now();
        _due = _soundOpened;
        Audio::OnPlayed().Add(this, &Simulation::LogSound);
    }
}

void Simulation::LogSound(Ref<AudioClip> clip, float gain) {
    WriteSoundLine(fmt::format("{:.2f} {} {:.3f}{}", gain, clip->Path(), clip->Length(),
                               clip->Loops() ? " loop" : ""));
}

void Simulation::MarkSound(std::string_view name) {
    WriteSoundLine(fmt::format("mark {}", name));
}

void Simulation::LogLimiting() {
    const Limiter::Record limiting = Audio::LimiterRecord();
    WriteSoundLine(fmt::format("limiter {} {} {} {:.2f}", limiting.frames,
                               limiting.framesTurnedDown, limiting.framesOverOneDecibel,
                               limiting.deepestDecibels));
}

void Simulation::WriteSoundLine(std::string_view line) {
    if (!_soundLog.is_open()) {
        return;
    }
    _soundLog << fmt::format("{:.3f} {}\n", SoundSecond(), line);
    _soundLog.flush();
}

double Simulation::SoundSecond() const {
    if (_wave) {
        return _wave->Seconds();
    }
    // The device began to play when it opened, and plays on real time.
    const std::chrono::duration<double> second = std::chrono::steady_clock::now() - _soundOpened;
    return second.count();
}

void Simulation::RecordFrame(double seconds, bool loaded) {
    // On a phone a scene takes seconds of real time to load, the first behind a loading bar, and
    // the clips that it loads are synthesised meanwhile. On the game's clock it takes a frame, so
    // the recording gives the synthesis that time here, and hears the rest of play as it comes.
    if (loaded && !Audio::AwaitSynthesis()) {
        Log::Warning("The sounds of the scene were still being synthesised after a minute");
    }
    _framesOwed += seconds * Audio::sampleRate;
    const auto frames = static_cast<std::size_t>(_framesOwed);
    _framesOwed -= static_cast<double>(frames);
    _block.resize(2 * frames);
    Audio::RenderLoopback(_block);
    _wave->Write(_block);
}

void Simulation::KeepToRealTime() {
    // The device plays on real time, and a sound that joins late (as long music does) joins where
    // the game's clock says it is. So a frame that comes early waits, and frames that come late
    // follow each other with no wait until the game has caught up; only after a long stall, as in
    // loading a scene, is the time lost let go.
    constexpr std::chrono::milliseconds mostBehind{250};
    const auto now = std::chrono::steady_clock::now();
    _due = std::max(_due + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                               std::chrono::duration<double>(_frameSeconds)),
                    now - mostBehind);
    std::this_thread::sleep_until(_due);
}

void Simulation::Step() {
    if (GetApp().IsInBackground()) {
        _secondsInBackground += _frameSeconds;
        return;
    }

    const double loadingBefore = Scenes::SecondsSpentLoading();
    const std::uint64_t allocationsBefore = AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadProcessorSeconds();

    const float frameSeconds =
        _frameSeconds + static_cast<float>(std::exchange(_secondsInBackground, 0));
    GetApp().RunFrame(frameSeconds);

    const double cpuTook = ThreadProcessorSeconds() - cpuStart;
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const bool loaded = Scenes::SecondsSpentLoading() > loadingBefore;
    if (_wave) {
        RecordFrame(frameSeconds, loaded);
    } else if (_soundLog.is_open()) {
        KeepToRealTime();
    }
    const std::uint64_t allocations = AllocationCount() - allocationsBefore;

    // A scene's first frame is part of loading it, and is left out of the frame measures.
    const bool sceneIsFresh = std::exchange(_sceneIsFresh, loaded);
    if (!loaded && !sceneIsFresh) {
        report.AddFrame(took.count(), cpuTook, allocations, StageLog::CurrentState());
    }
}

void Simulation::RunFor(double realSeconds) {
    for (int frame = RoundToInt(realSeconds / _frameSeconds); frame > 0; --frame) {
        Step();
    }
}

bool Simulation::RunUntil(const std::function<bool()>& condition, double mostGameSeconds) {
    for (int frame = RoundToInt(mostGameSeconds / _frameSeconds); !condition(); --frame) {
        if (frame <= 0) {
            return false;
        }
        Step();
    }
    return true;
}

bool Simulation::RunUntilInRealTime(const std::function<bool()>& condition,
                                    double mostRealSeconds) {
    return AwaitRealTime(condition, std::chrono::duration<double>(mostRealSeconds),
                         [this] { Step(); });
}

void Simulation::Quit() {
    if (!GetApp().IsQuitting()) {
        LogLimiting();
        Service<StageLog>().WriteTo(report.progress);
        report.NoteFinalState();
        GetApp().Quit();
        _wave.reset();
    }
}

} // namespace sim
