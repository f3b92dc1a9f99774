#include "mixcheck/Alignment.h"

#include "mixcheck/Bed.h"
#include "mixcheck/Loudness.h"

#include <algorithm>
#include <cmath>

namespace mixcheck {

namespace {

constexpr int mostNudge = 10; ///< In steps of the series, either way.
constexpr std::size_t leastCompared = 10;
constexpr double mostApart = 1; ///< LU.

/// How far the mix is from the music over the bed with the music shifted by so many steps, once
/// what the loops add is taken away from the mix.
struct Matching {
    std::size_t compared = 0;
    /// LU, in the middle of the windows: a loop that is just coming into earshot, or going out of
    /// it, is taken away from the mix where it is not yet or no longer heard.
    double apart = 0;
};

Matching Match(const std::vector<double>& mix, const std::vector<double>& music,
               const SoundLog& log, const std::vector<BedWindow>& bed, std::ptrdiff_t shift) {
    const LoopPower loops(mix, music, log, bed, shift);
    std::vector<double> aparts;
    for (const BedWindow& window : bed) {
        const std::ptrdiff_t other = window.index + shift;
        if (!IsHeard(music, other)) {
            continue;
        }
        const std::optional<double> added = window.hasLoop ? loops.Near(window.index) : 0.0;
        if (!added) {
            continue;
        }
        const double mixPower = LufsToPower(mix[static_cast<std::size_t>(window.index)]) - *added;
        aparts.push_back(std::abs(PowerToLufs(std::max(mixPower, 0.0)) -
                                  music[static_cast<std::size_t>(other)]));
    }
    return {.compared = aparts.size(), .apart = Median(aparts)};
}

} // namespace

std::optional<Alignment> Align(const std::vector<double>& mix, const SoundLog& mixLog,
                               const std::vector<double>& music, const SoundLog& musicLog) {
    const std::optional<double> mixStart = mixLog.MusicStart();
    const std::optional<double> musicStart = musicLog.MusicStart();
    if (!mixStart || !musicStart) {
        return std::nullopt;
    }
    const double logged = *musicStart - *mixStart;
    const auto loggedSteps = std::lround(logged / momentaryStep);

    const std::vector<BedWindow> bed = BedWindows(mix, mixLog);
    std::optional<Alignment> best;
    for (int nudge = -mostNudge; nudge <= mostNudge; ++nudge) {
        const Matching matching = Match(mix, music, mixLog, bed, loggedSteps + nudge);
        if (matching.compared < leastCompared) {
            continue;
        }
        if (!best || matching.apart < best->apart) {
            best = Alignment{.shift = static_cast<double>(loggedSteps + nudge) * momentaryStep,
                             .nudge = nudge * momentaryStep,
                             .apart = matching.apart,
                             .overSeconds = static_cast<double>(matching.compared) * momentaryStep};
        }
    }
    if (best && best->apart > mostApart) {
        return std::nullopt;
    }
    return best;
}

} // namespace mixcheck
