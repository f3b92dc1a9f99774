#include "sim/Simulation.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/Scenes.h"
#include "sim/Allocations.h"
#include "sim/autoplay/StageLog.h"

#include <time.h>

#include <chrono>

namespace sim {

using namespace engine;

namespace {

/// The processor time that this thread has spent, which goes on only while it runs.
double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

} // namespace

Simulation::Simulation(const SimulationSettings& settings)
    : _session(settings.options, settings.seed, settings.utc),
      _frameSeconds(1.0f / static_cast<float>(settings.framesPerSecond)) {
    Service<StageLog>();
    if (settings.stage) {
        Preferences::SetInt("Stage", *settings.stage);
    }
}

void Simulation::Step() {
    if (GetApp().IsInBackground()) {
        _secondsInBackground += _frameSeconds;
        return;
    }

    const double loadingBefore = Scenes::SecondsSpentLoading();
    const std::uint64_t allocationsBefore = AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuSeconds();

    GetApp().RunFrame(_frameSeconds + static_cast<float>(std::exchange(_secondsInBackground, 0)));

    const double cpuTook = ThreadCpuSeconds() - cpuStart;
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const std::uint64_t allocations = AllocationCount() - allocationsBefore;

    // A scene's first frame is part of loading it, and is left out of the frame measures.
    const bool loaded = Scenes::SecondsSpentLoading() > loadingBefore;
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

bool Simulation::RunUntil(const std::function<bool()>& condition, double mostRealSeconds) {
    for (int frame = RoundToInt(mostRealSeconds / _frameSeconds); !condition(); --frame) {
        if (frame <= 0) {
            return false;
        }
        Step();
    }
    return true;
}

void Simulation::Quit() {
    if (!GetApp().IsQuitting()) {
        Service<StageLog>().WriteTo(report.progress);
        report.NoteFinalState();
        GetApp().Quit();
    }
}

} // namespace sim
