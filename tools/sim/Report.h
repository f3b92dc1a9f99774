#pragma once

#include "engine/base/Value.h"

#include <chrono>
#include <cstdint>
#include <vector>

namespace sim {

/// What a headless run measured.
class Report {
public:
    void AddFrame(double seconds, std::uint64_t allocations);

    /// Forgets the frame times and allocations so far, so that what follows a script's setup is
    /// measured on its own.
    void RestartFrameMeasures();

    /// Keeps the most of any shot.
    void AddShot(int drawCalls, int triangles);

    /// To be called while the scene is still there.
    void NoteFinalState();

    engine::Value ToValue() const;

    /// Further members, from whatever follows the game's own progress.
    engine::Value progress = engine::Value::Map();

private:
    engine::Value FrameTimes() const;

    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    std::vector<float> _frameMs;
    std::uint64_t _allocations = 0;
    int _drawCalls = 0;
    int _triangles = 0;
    std::string _stateHash;
};

} // namespace sim
