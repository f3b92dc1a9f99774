#include "mixcheck/StartLevel.h"

#include "mixcheck/Standout.h"

#include <algorithm>
#include <cmath>

namespace mixcheck {

namespace {

/// How far into a clip its start is judged, at the latest.
constexpr double latestStretch = 1.2;

/// Stretches quieter than the clip's loudest by more than this are its tail, too faint to judge.
constexpr double loudEnough = 10;

/// A second clip of the same kind this soon before is one of a run, and climbs above its own pitch.
constexpr double runGap = 1;

/// A start is judged over this many stretches at most, so that a slight difference in where it
/// begins against its own recording moves little.
constexpr std::size_t mostStretches = 4;

/// The first stretches, that others ring with, are judged up to this many.
constexpr std::size_t mostStretchesAtStart = 6;

/// The level of a sound that added nothing to the mix.
constexpr double mutedLevel = -60;

double GainDecibels(double gain) {
    return 20 * std::log10(gain);
}

bool IsBed(const SoundLog::Start& sound) {
    return IsMusic(sound.path) || sound.loops || sound.gain <= 0;
}

/// Whether another sound rings in the stretch, or one of the same clip came just before.
bool IsCrowded(const SoundLog& log, const SoundLog::Start& start, double from, double to) {
    return std::ranges::any_of(log.starts, [&](const SoundLog::Start& other) {
        if (&other == &start || IsBed(other)) {
            return false;
        }
        const bool isRun = other.path == start.path && other.second < start.second &&
                           other.second >= start.second - runGap;
        return isRun || RingsWithin(other, from, to);
    });
}

double Loudest(const std::vector<double>& levels) {
    return levels.empty() ? mutedLevel : *std::ranges::max_element(levels);
}

/// Whether the stretch is loud enough to judge by, and nothing but the bed rings with it.
bool IsFree(const std::vector<double>& levels, const SoundLog& log, const SoundLog::Start& start,
            std::size_t stretch) {
    const double from = start.second + static_cast<double>(stretch) * startStretch;
    return levels[stretch] >= Loudest(levels) - loudEnough &&
           !IsCrowded(log, start, from, from + startStretch);
}

/// The stretches that a start is judged by: the first that is free, and those free ones that
/// follow it straight after, a few at most.
struct Stretches {
    std::size_t first = 0;
    std::size_t count = 0;
};

std::optional<Stretches> FreeStretches(const std::vector<double>& levels, const SoundLog& log,
                                       const SoundLog::Start& start) {
    std::size_t first = 0;
    while (first < levels.size() && !IsFree(levels, log, start, first)) {
        ++first;
    }
    if (first == levels.size()) {
        return std::nullopt;
    }
    Stretches stretches{.first = first, .count = 1};
    while (stretches.count < mostStretches && first + stretches.count < levels.size() &&
           IsFree(levels, log, start, first + stretches.count)) {
        ++stretches.count;
    }
    return stretches;
}

} // namespace

OwnLevels ReadOwnLevels(const Recording& alone, const SoundLog& log) {
    const PowerMeter meter(alone);
    OwnLevels own;
    for (const SoundLog::Start& start : log.starts) {
        if (IsBed(start)) {
            continue;
        }
        const double length = std::min(RingingSeconds(start), latestStretch);
        if (IsCrowded(log, start, start.second, start.second + length)) {
            continue;
        }
        std::vector<double>& levels = own[start.path];
        levels.clear();
        for (double from = start.second; from + startStretch <= start.second + length;
             from += startStretch) {
            const double power = meter.MeanPower(from, from + startStretch);
            levels.push_back(PowerToLufs(power) - GainDecibels(start.gain));
        }
    }
    return own;
}

/// dB that the sound was heard over its own level in `count` stretches from `first` on: the music
/// and what the loops add (`loopPower`) taken from the mix there.
double ApartIn(const std::vector<double>& levels, const SoundLog::Start& start,
               const Listening& listening, double loopPower, std::size_t first, std::size_t count) {
    const double from = start.second + static_cast<double>(first) * startStretch;
    const double to = from + static_cast<double>(count) * startStretch;
    const double added = listening.mix.MeanPower(from, to) -
                         listening.music.MeanPower(from + listening.shift, to + listening.shift) -
                         loopPower;
    double ownPower = 0;
    for (std::size_t stretch = first; stretch < first + count; ++stretch) {
        ownPower += LufsToPower(levels[stretch]);
    }
    ownPower /= static_cast<double>(count);
    const double heard = added > 0 ? PowerToLufs(added) - GainDecibels(start.gain) : mutedLevel;
    return heard - PowerToLufs(ownPower);
}

StartsHeard HearStarts(const OwnLevels& own, const Listening& listening) {
    StartsHeard starts;
    for (const SoundLog::Start& start : listening.log.starts) {
        const auto levels = own.find(start.path);
        if (levels == own.end() || start.gain < earshot) {
            continue;
        }
        const auto step = static_cast<std::ptrdiff_t>(std::lround(start.second / momentaryStep));
        const std::optional<double> loopPower = listening.loops.Near(step);
        if (!loopPower) {
            ++starts.crowded[start.path];
            continue;
        }
        StartHeard heard{.start = start};
        const std::optional<Stretches> free = FreeStretches(levels->second, listening.log, start);
        if (free) {
            heard.after = static_cast<double>(free->first) * startStretch;
            heard.apart =
                ApartIn(levels->second, start, listening, *loopPower, free->first, free->count);
        } else {
            ++starts.crowded[start.path];
        }
        const std::size_t crowdedFirst =
            std::min(free ? free->first : levels->second.size(), mostStretchesAtStart);
        if (crowdedFirst > 0) {
            heard.leastAtStart =
                ApartIn(levels->second, start, listening, *loopPower, 0, crowdedFirst);
        }
        starts.heard.push_back(heard);
    }
    return starts;
}

} // namespace mixcheck
