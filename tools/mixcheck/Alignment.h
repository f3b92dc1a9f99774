#pragma once

#include "mixcheck/SoundLog.h"

#include <optional>
#include <vector>

namespace mixcheck {

/// How the recording of the music alone lines up with the mix: the music heard at a second of
/// the mix is found `shift` seconds later in the other.
struct Alignment {
    double shift = 0;
    double nudge = 0; ///< Seconds it is off from what the logs say.
    /// LU between the two where only the bed plays, in the middle of its windows, once what the
    /// loops add to the mix is taken away.
    double apart = 0;
    double overSeconds = 0; ///< How much of the bed they were matched over.
};

/// Matches the two momentary series where nothing but the bed plays in the mix: the music, and
/// the world's loops, whose own level is taken to be steady over a few seconds. The logs put them
/// within a second of each other; the music itself says where exactly. None when they do not
/// agree.
std::optional<Alignment> Align(const std::vector<double>& mix, const SoundLog& mixLog,
                               const std::vector<double>& music, const SoundLog& musicLog);

} // namespace mixcheck
