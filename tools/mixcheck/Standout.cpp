#include "mixcheck/Standout.h"

#include "mixcheck/Loudness.h"

#include <cmath>
#include <optional>

namespace mixcheck {

namespace {

constexpr int firstWindow = 1; ///< Tenths of a second after the start.
constexpr int lastWindow = 5;
constexpr double crowdedBefore = 1; ///< Seconds.
constexpr double crowdedAfter = 0.5;
constexpr double unheard = -20; ///< The standout of a sound that added nothing.

bool IsJudged(const SoundLog::Start& start) {
    return !IsMusic(start.path) && !IsInterface(start.path) && !start.loops &&
           start.gain >= earshot;
}

bool Crowds(const SoundLog::Start& other, const SoundLog::Start& start) {
    // Steps follow each other as one sound, and are too quiet to crowd any other.
    if (IsMusic(other.path) || other.path == start.path || other.gain <= 0 || IsStep(other.path)) {
        return false;
    }
    return other.second > start.second - crowdedBefore &&
           other.second < start.second + crowdedAfter;
}

bool IsAlone(const SoundLog& log, const SoundLog::Start& start) {
    for (const SoundLog::Start& other : log.starts) {
        if (Crowds(other, start)) {
            return false;
        }
    }
    return true;
}

/// The mix's loudest window after the start, with the music's in the same one.
std::optional<std::pair<double, double>> Loudest(const std::vector<double>& mix,
                                                 const std::vector<double>& music, double shift,
                                                 double second) {
    std::optional<std::pair<double, double>> loudest;
    const auto first = static_cast<std::ptrdiff_t>(std::floor(second / momentaryStep));
    const auto shiftSteps = std::lround(shift / momentaryStep);
    for (std::ptrdiff_t index = first + firstWindow; index <= first + lastWindow; ++index) {
        const std::ptrdiff_t other = index + shiftSteps;
        if (index < 0 || index >= std::ssize(mix) || other < 0 || other >= std::ssize(music)) {
            return std::nullopt;
        }
        const double heard = mix[static_cast<std::size_t>(index)];
        if (!loudest || heard > loudest->first) {
            loudest = {heard, music[static_cast<std::size_t>(other)]};
        }
    }
    return loudest;
}

/// What the sound adds to the music and to what the loops add, as its own loudness over the
/// music's.
double Standout(double mix, double music, double loops) {
    const double added = LufsToPower(mix) - LufsToPower(music) - loops;
    const double least = LufsToPower(music) * std::pow(10.0, unheard / 10);
    return added <= least ? unheard : PowerToLufs(added) - music;
}

} // namespace

Hearings HearEachSound(const SoundLog& log, const std::vector<double>& mix,
                       const std::vector<double>& music, const LoopPower& loops, double shift,
                       double from, double to) {
    Hearings hearings;
    for (const SoundLog::Start& start : log.starts) {
        if (!IsJudged(start) || start.second < from || start.second >= to) {
            continue;
        }
        const auto step = static_cast<std::ptrdiff_t>(std::lround(start.second / momentaryStep));
        const std::optional<double> loopPower = loops.Near(step);
        if (!IsAlone(log, start) || !loopPower) {
            ++hearings.crowded[start.path];
            continue;
        }
        const auto loudest = Loudest(mix, music, shift, start.second);
        if (!loudest) {
            continue;
        }
        const auto [heard, under] = *loudest;
        const double standout = Standout(heard, under, *loopPower);
        hearings.heard.push_back({.start = start,
                                  .standout = standout,
                                  .ownLevel = under + standout - 20 * std::log10(start.gain)});
    }
    return hearings;
}

} // namespace mixcheck
