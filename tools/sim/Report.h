#pragma once

#include "engine/base/Value.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace sim {

/// Which stage a frame was played in, and how much of it stood.
struct StageState {
    int id = 0;
    int buildingsBuilt = 0;
    int buildingsTotal = 0;

    bool operator==(const StageState&) const = default;
};

/// What a headless run measured.
class Report {
public:
    /// A frame's real time and the processor time that the main thread spent on it, which leaves
    /// out the waits of a shared machine.
    void AddFrame(double seconds, double cpuSeconds, std::uint64_t allocations,
                  const StageState& stage);

    /// Forgets the frame times, allocations and stages so far, so that what follows a script's
    /// setup is measured on its own.
    void RestartFrameMeasures();

    /// Keeps the most of any shot.
    void AddShot(int drawCalls, int triangles);

    /// To be called while the scene is still there.
    void NoteFinalState();

    engine::Value ToValue() const;

    /// Each measured frame, a line of tab-separated figures under a line that names them: the game
    /// time at its end, its processor time and real time in milliseconds, and its allocations.
    /// Frames of runs from the same seed and script are the same frames, line for line.
    void WriteFrameLog(const std::filesystem::path& file) const;

    /// Further members, from whatever follows the game's own progress.
    engine::Value progress = engine::Value::Map();

private:
    /// Frames in a row that were played in one state of one stage.
    struct StageStretch {
        StageState stage;
        int frames = 0;
    };

    using Clock = std::chrono::steady_clock;

    static engine::Value Percentiles(std::vector<float> frameMs);
    engine::Value DearestFrames() const;
    engine::Value MeasuredStretch() const;

    Clock::time_point _start = Clock::now();
    std::vector<float> _frameMs;
    std::vector<float> _cpuFrameMs;

    /// The game time at the end of each measured frame, to tell which frames were the dearest.
    std::vector<double> _frameEndGameSeconds;
    std::vector<std::uint32_t> _frameAllocations;
    std::uint64_t _allocations = 0;
    std::vector<StageStretch> _stretches;

    /// Where the measured frames begin and end, in real and in game time.
    Clock::time_point _measureStart = _start;
    Clock::time_point _measureEnd = _start;
    double _measureStartGameSeconds = 0;
    double _measureEndGameSeconds = 0;

    int _drawCalls = 0;
    int _triangles = 0;
    std::string _stateHash;
};

} // namespace sim
