#pragma once

#include "mixcheck/SoundLog.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace mixcheck {

/// A window of the mix's momentary series that only the bed rings in: the music, and perhaps the
/// world's loops.
struct BedWindow {
    std::ptrdiff_t index = 0;
    bool hasLoop = false;
};

/// The windows of the mix in which nothing but the music and the loops ring, as its log tells.
std::vector<BedWindow> BedWindows(const std::vector<double>& mix, const SoundLog& log);

/// Whether the momentary window at `index` and the one a window before it both hold sound.
bool IsHeard(const std::vector<double>& series, std::ptrdiff_t index);

/// What the world's loops add to the mix over the music, with the music shifted by so many steps.
/// A loop's own level is taken to be steady over a few seconds: it changes only as the listener
/// moves.
class LoopPower {
public:
    LoopPower(const std::vector<double>& mix, const std::vector<double>& music, const SoundLog& log,
              const std::vector<BedWindow>& bed, std::ptrdiff_t shift);

    /// The middle of what the mix has over the music in the windows with loops near `index`; 0
    /// where no loop rings near it. None where one rings, but no window of the bed near it tells
    /// how loud: there a sound cannot be told from the loops.
    std::optional<double> Near(std::ptrdiff_t index) const;

private:
    struct Added {
        std::ptrdiff_t index;
        double power;
    };
    std::vector<Added> _added; ///< In the order of the windows.
    /// The second the first loop starts at; a loop rings until the end, as far as its log tells.
    std::optional<double> _loopsFrom;
};

/// The middle one of the values; 0 when there are none.
double Median(std::vector<double> values);

/// Seconds that a sound other than the music rings for: its clip's length, as the log gives it;
/// a loop rings for ever.
double RingingSeconds(const SoundLog::Start& start);

/// Whether the sound rings at some time from `from` to `to`.
bool RingsWithin(const SoundLog::Start& start, double from, double to);

} // namespace mixcheck
