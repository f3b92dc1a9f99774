#pragma once

#include "mixcheck/SoundLog.h"
#include "mixcheck/StartLevel.h"
#include "mixcheck/Wave.h"

#include <string>
#include <vector>

namespace mixcheck {

/// One recording of play as it is heard, and another of the same play with the sounds off, so
/// that only the music is left; with their logs.
struct Take {
    Recording mix;
    SoundLog mixLog;
    Recording music;
    SoundLog musicLog;
    /// Clips that must be judged at least once.
    std::vector<std::string> required;
    /// The clips whose starts are held to their own level, and those levels.
    OwnLevels own;
    /// Clips that must be judged at their start at least once.
    std::vector<std::string> requiredStarts;
};

struct Verdict {
    std::vector<std::string> report; ///< The figures, a line each.
    std::vector<std::string> faults;

    bool Passed() const { return faults.empty(); }
};

/// Judges the take, stretch by stretch as its marks divide it: each named stretch has its
/// loudness, and every sound in it its stand-out over the music; the whole has its peaks, and
/// each sound with an own level starts at it.
Verdict Judge(const Take& take);

} // namespace mixcheck
