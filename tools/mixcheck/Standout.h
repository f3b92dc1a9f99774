#pragma once

#include "mixcheck/Bed.h"
#include "mixcheck/SoundLog.h"

#include <map>
#include <string>
#include <vector>

namespace mixcheck {

/// One sound as it was heard over the music.
struct Hearing {
    SoundLog::Start start;
    double standout = 0; ///< Its own loudness over the music's, in LU.
    /// Its own loudness in LUFS, as if it had started at full gain: the same for every one of a
    /// clip that starts at its own level.
    double ownLevel = 0;
};

struct Hearings {
    std::vector<Hearing> heard;
    /// Sounds not judged, by their clip, for another kind rang with them.
    std::map<std::string, int> crowded;
};

/// The gain below which a sound is too far off to be judged. The camera stands back from the
/// player, whose own doings are heard at 0.7 to 1; what is fainter is somebody else's, further
/// off in the world, and fades with its distance as it should.
inline constexpr double earshot = 0.7;

/// Judges each sound within earshot that starts from `from` to `to`, but the music and the
/// interface's and the world's loops, which are part of the bed: by the loudest of the 400 ms
/// windows that end 0.1 to 0.5 s after it starts, against the music in the same window, what the
/// loops add there taken away. One that another kind of sound rings with is not judged, for that
/// one would be heard in it; steps, which are quiet and follow each other, crowd none.
Hearings HearEachSound(const SoundLog& log, const std::vector<double>& mix,
                       const std::vector<double>& music, const LoopPower& loops, double shift,
                       double from, double to);

} // namespace mixcheck
