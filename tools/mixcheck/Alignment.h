#pragma once

#include "mixcheck/SoundLog.h"

#include <optional>
#include <vector>

namespace mixcheck {

/// How the recording of the music alone lines up with the mix: the music heard at a second of
/// the mix is found `shift` seconds later in the other.
struct Alignment {
    double shift = 0;
    double nudge = 0;       ///< Seconds it is off from what the logs say.
    double apart = 0;       ///< LU between the two where only the music plays, on average.
    double overSeconds = 0; ///< How much music alone they were matched over.
};

/// Matches the two momentary series where only the music plays in both. The logs put them within
/// a second of each other; the music itself says where exactly. None when they do not agree.
std::optional<Alignment> Align(const std::vector<double>& mix, const SoundLog& mixLog,
                               const std::vector<double>& music, const SoundLog& musicLog);

/// Seconds that a sound other than the music rings for in a window, as far as lining up goes.
double RingingSeconds(const std::string& path);

} // namespace mixcheck
