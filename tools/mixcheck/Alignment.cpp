#include "mixcheck/Alignment.h"

#include "mixcheck/Loudness.h"

#include <cmath>
#include <limits>

namespace mixcheck {

namespace {

constexpr int mostNudge = 10; ///< In steps of the series, either way.
constexpr std::size_t leastCompared = 10;
constexpr double mostApart = 1;           ///< LU.
constexpr std::ptrdiff_t windowSteps = 4; ///< Steps that a momentary window spans.

bool IsHeard(const std::vector<double>& series, std::ptrdiff_t index) {
    return index >= windowSteps && index < std::ssize(series) &&
           series[static_cast<std::size_t>(index)] > silenceLufs &&
           series[static_cast<std::size_t>(index - windowSteps)] > silenceLufs;
}

/// The windows of the mix in which nothing but the music rings.
std::vector<std::ptrdiff_t> MusicOnly(const std::vector<double>& mix, const SoundLog& log) {
    std::vector<std::ptrdiff_t> clean;
    for (std::ptrdiff_t index = 0; index < std::ssize(mix); ++index) {
        const double end = static_cast<double>(index) * momentaryStep;
        bool isClean = IsHeard(mix, index);
        for (const SoundLog::Start& start : log.starts) {
            const bool isSilent = start.gain <= 0 && !IsLoop(start.path);
            isClean = isClean && (IsMusic(start.path) || isSilent || start.second > end ||
                                  start.second <= end - RingingSeconds(start.path));
        }
        if (isClean) {
            clean.push_back(index);
        }
    }
    return clean;
}

} // namespace

double RingingSeconds(const std::string& path) {
    if (IsLoop(path)) {
        return std::numeric_limits<double>::infinity();
    }
    return IsStep(path) ? 0.6 : 2;
}

std::optional<Alignment> Align(const std::vector<double>& mix, const SoundLog& mixLog,
                               const std::vector<double>& music, const SoundLog& musicLog) {
    const std::optional<double> mixStart = mixLog.MusicStart();
    const std::optional<double> musicStart = musicLog.MusicStart();
    if (!mixStart || !musicStart) {
        return std::nullopt;
    }
    const double logged = *musicStart - *mixStart;
    const auto loggedSteps = std::lround(logged / momentaryStep);

    const std::vector<std::ptrdiff_t> clean = MusicOnly(mix, mixLog);
    std::optional<Alignment> best;
    for (int nudge = -mostNudge; nudge <= mostNudge; ++nudge) {
        double apart = 0;
        std::size_t compared = 0;
        for (const std::ptrdiff_t index : clean) {
            const std::ptrdiff_t other = index + loggedSteps + nudge;
            if (IsHeard(music, other)) {
                apart += std::abs(mix[static_cast<std::size_t>(index)] -
                                  music[static_cast<std::size_t>(other)]);
                ++compared;
            }
        }
        if (compared < leastCompared) {
            continue;
        }
        const double mean = apart / static_cast<double>(compared);
        if (!best || mean < best->apart) {
            best = Alignment{.shift = static_cast<double>(loggedSteps + nudge) * momentaryStep,
                             .nudge = nudge * momentaryStep,
                             .apart = mean,
                             .overSeconds = static_cast<double>(compared) * momentaryStep};
        }
    }
    if (best && best->apart > mostApart) {
        return std::nullopt;
    }
    return best;
}

} // namespace mixcheck
