/*
 * Collects figures while a run goes on and turns them into one Value at the end. AddFrame grows
 * four lists in step, so one index means the same frame in all of them, and RestartFrameMeasures
 * has to clear them together. ToValue combines these measured frames with figures for the whole
 * run, and takes the state hash that NoteFinalState stored earlier.
 */
#include "sim/Report.h"

#include "engine/base/Faults.h"
#include "engine/base/Time.h"
#include "engine/types/TypeInfo.h"
#include "sim/Snapshot.h"

#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <numeric>

namespace sim {

using namespace engine;

namespace {

double PeakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, so 204800 becomes 200. It is the peak of the whole
    // process, which RestartFrameMeasures cannot lower.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

Value ComponentsRun() {
    Value names = Value::List();
    for (const TypeInfo* type : TypeRegistry::All()) {
        // ComponentsNeverRun reads this list back from the written reports, so the names must be
        // those of the registry.
        if (type->hasRun) {
            names.Append(type->name);
        }
    }
    return names;
}

} // namespace

void Report::AddFrame(double seconds, double cpuSeconds, std::uint64_t allocations,
                      const StageState& stage) {
    _frameMs.push_back(static_cast<float>(seconds * 1000));
    _cpuFrameMs.push_back(static_cast<float>(cpuSeconds * 1000));
    _frameEndGameSeconds.push_back(Time::PreciseNow());
    _frameAllocations.push_back(static_cast<std::uint32_t>(allocations));
    _allocations += allocations;
    // Any change of stage or building count opens a new stretch: three frames with 2 built, then
    // one with 3 built, give stretches of 3 and 1. A state that comes back later gets a stretch of
    // its own.
    if (_stretches.empty() || _stretches.back().stage != stage) {
        _stretches.push_back({stage});
    }
    ++_stretches.back().frames;
    // The end moves only when a frame is added, so time spent after the last frame is left out of
    // the measured stretch.
    _measureEnd = Clock::now();
    _measureEndGameSeconds = Time::PreciseNow();
}

// Leaves the start of the run, the shot maxima, the state hash and `progress` as they are.
void Report::RestartFrameMeasures() {
    _frameMs.clear();
    _cpuFrameMs.clear();
    _frameEndGameSeconds.clear();
    _frameAllocations.clear();
    _allocations = 0;
    _stretches.clear();
    // Start and end are set alike, so a stretch without frames lasts zero seconds.
    _measureStart = _measureEnd = Clock::now();
    _measureStartGameSeconds = _measureEndGameSeconds = Time::PreciseNow();
}

void Report::AddShot(int drawCalls, int triangles) {
    // Each maximum is kept by itself, so the two may come from different shots.
    _drawCalls = std::max(_drawCalls, drawCalls);
    _triangles = std::max(_triangles, triangles);
}

void Report::NoteFinalState() {
    _stateHash = StateHash();
}

// Takes a copy to sort, because the member lists must stay in frame order.
Value Report::Percentiles(std::vector<float> frameMs) {
    std::ranges::sort(frameMs);
    const auto percentile = [&](std::size_t percent) {
        // The index rounds down: of 10 frames, p50 is index 4, p99 is index 8 and max is index 9.
        return frameMs.empty() ? 0 : frameMs[(frameMs.size() - 1) * percent / 100];
    };
    return Value::Map({{"p50", percentile(50)}, {"p99", percentile(99)}, {"max", percentile(100)}});
}

/// The measured frames on which the main thread spent the most processor time, dearest first,
/// each with the game time at its end.
Value Report::DearestFrames() const {
    constexpr std::size_t listed = 10;
    // Sorts frame numbers instead of times, so that each one still finds its entries in the other
    // lists.
    std::vector<std::size_t> order(_cpuFrameMs.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // partial_sort needs a middle within the range, so a run of fewer than ten frames lists them
    // all.
    const std::size_t kept = std::min(listed, order.size());
    std::ranges::partial_sort(order, order.begin() + static_cast<std::ptrdiff_t>(kept),
                              std::ranges::greater{},
                              [this](std::size_t frame) { return _cpuFrameMs[frame]; });

    Value frames = Value::List();
    for (std::size_t rank = 0; rank < kept; ++rank) {
        const std::size_t frame = order[rank];
        frames.Append(Value::Map({{"gameSeconds", _frameEndGameSeconds[frame]},
                                  {"cpuMs", _cpuFrameMs[frame]},
                                  {"ms", _frameMs[frame]}}));
    }
    return frames;
}

/// The game and real time from the start of the measures to the last frame measured, and the
/// stages that those frames were played in, in order.
Value Report::MeasuredStretch() const {
    Value stages = Value::List();
    for (const StageStretch& stretch : _stretches) {
        stages.Append(Value::Map({{"stageId", stretch.stage.id},
                                  {"buildingsBuilt", stretch.stage.buildingsBuilt},
                                  {"buildingsTotal", stretch.stage.buildingsTotal},
                                  {"frames", stretch.frames}}));
    }

    const std::chrono::duration<double> wallTime = _measureEnd - _measureStart;
    return Value::Map({{"frames", static_cast<std::int64_t>(_frameMs.size())},
                       {"gameSeconds", _measureEndGameSeconds - _measureStartGameSeconds},
                       {"wallSeconds", wallTime.count()},
                       {"stages", std::move(stages)}});
}

void Report::WriteFrameLog(const std::filesystem::path& file) const {
    std::ofstream log(file);
    log << "gameSeconds\tcpuMs\tms\tallocations\n";
    for (std::size_t frame = 0; frame < _frameMs.size(); ++frame) {
        log << fmt::format("{:.4f}\t{:.4f}\t{:.4f}\t{}\n", _frameEndGameSeconds[frame],
                           _cpuFrameMs[frame], _frameMs[frame], _frameAllocations[frame]);
    }
    // A failed open leaves the stream in a failed state through all later writes, so it is
    // reported here.
    if (!log) {
        throw std::runtime_error("could not write the frame log " + file.string());
    }
}

Value Report::ToValue() const {
    // Counts from the making of the report, setup included, unlike "wallSeconds" under "measured".
    const std::chrono::duration<double> wallTime = std::chrono::steady_clock::now() - _start;
    // At least 1, so that a run without measured frames reports 0 allocations per frame and does
    // not divide by zero.
    const auto measuredFrames = static_cast<double>(std::max<std::size_t>(_frameMs.size(), 1));

    Value report;
    report.Set("frames", Time::FrameCount());
    report.Set("gameSeconds", Time::Now());
    report.Set("wallSeconds", static_cast<float>(wallTime.count()));
    report.Set("faults", Faults::Count());
    // These members land at the top level of the report, beside its own keys.
    for (const auto& [key, value] : progress.Members()) {
        report.Set(key, value);
    }
    report.Set("frameMs", Percentiles(_frameMs));
    report.Set("cpuFrameMs", Percentiles(_cpuFrameMs));
    report.Set("dearestFrames", DearestFrames());
    report.Set("measured", MeasuredStretch());
    report.Set("allocationsPerFrame", static_cast<double>(_allocations) / measuredFrames);
    report.Set("peakRssMb", PeakMemoryMb());
    report.Set("drawCalls", _drawCalls);
    report.Set("triangles", _triangles);
    report.Set("stateHash", _stateHash);
    report.Set("componentsRun", ComponentsRun());
    return report;
}

} // namespace sim
