#pragma once

#include "mixcheck/Bed.h"
#include "mixcheck/Loudness.h"
#include "mixcheck/SoundLog.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mixcheck {

/// Seconds of each stretch of a sound that its level is taken over: short enough to fall between
/// the payments of a run, which follow each other a little more than this apart.
inline constexpr double startStretch = 0.05;

/// The level that each clip has on its own at full gain, stretch by stretch from its start, in
/// LUFS, as a recording of each one alone gives it.
using OwnLevels = std::map<std::string, std::vector<double>>;

/// From a recording with nothing but the clips, each played where the listener is and alone.
OwnLevels ReadOwnLevels(const Recording& alone, const SoundLog& log);

/// One sound heard at its start, against its clip's own level at its gain: in dB over it, under 0
/// when it was turned down.
struct StartHeard {
    SoundLog::Start start;
    /// Over the first stretches that it rings alone in, from so many seconds after its start; none
    /// when others ring with it throughout.
    std::optional<double> apart;
    double after = 0;
    /// Over the stretches before those, that others ring with: what they add can only raise it,
    /// so it is held only to being no quieter. None when it starts alone.
    std::optional<double> leastAtStart;
};

struct StartsHeard {
    std::vector<StartHeard> heard;
    /// Sounds not judged alone, by their clip, for others rang over each stretch of it.
    std::map<std::string, int> crowded;
};

/// What the mix and the music of one take give to judge starts by, lined up.
struct Listening {
    const SoundLog& log;
    const PowerMeter& mix;
    const PowerMeter& music;
    const LoopPower& loops;
    double shift = 0; ///< Seconds from the mix to the music.
};

/// Judges each sound within earshot whose clip has an own level, by the first of its loud
/// stretches that nothing but the bed rings with, and the few free ones straight after it; and by
/// the stretches before those, that other sounds ring with. The
/// music and what the loops add are taken away from the mix there; what is left is the sound as it
/// started.
StartsHeard HearStarts(const OwnLevels& own, const Listening& listening);

} // namespace mixcheck
