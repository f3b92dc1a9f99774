/*
 * Finds the stretches of a mix where only music and loops ring, and estimates how much power the
 * loops add there. BedWindows picks the windows by the sound log, LoopPower subtracts the music's
 * power from the mix's in those with a loop, and Near takes the median of the differences around
 * an index.
 */
#include "mixcheck/Bed.h"

#include "mixcheck/Loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mixcheck {

namespace {

constexpr std::ptrdiff_t windowSteps = 4; ///< Steps that a momentary window spans.
constexpr std::ptrdiff_t loopSteadySteps = 30;

double PowerAt(const std::vector<double>& series, std::ptrdiff_t index) {
    return LufsToPower(series[static_cast<std::size_t>(index)]);
}

} // namespace

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    // An even count gives the upper of the two in the middle: 3 for 1, 2, 3, 4.
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
}

bool IsHeard(const std::vector<double>& series, std::ptrdiff_t index) {
    // The first test also keeps index - windowSteps from going below zero in the last one.
    return index >= windowSteps && index < std::ssize(series) &&
           series[static_cast<std::size_t>(index)] > silenceLufs &&
           series[static_cast<std::size_t>(index - windowSteps)] > silenceLufs;
}

double RingingSeconds(const SoundLog::Start& start) {
    if (start.loops) {
        return std::numeric_limits<double>::infinity();
    }
    if (start.length) {
        return *start.length;
    }
    return IsStep(start.path) ? 0.6 : 2;
}

// Both comparisons are strict: a sound that ends exactly at from, or starts exactly at to, does
// not count.
bool RingsWithin(const SoundLog::Start& start, double from, double to) {
    return start.second < to && start.second + RingingSeconds(start) > from;
}

std::vector<BedWindow> BedWindows(const std::vector<double>& mix, const SoundLog& log) {
    std::vector<BedWindow> bed;
    for (std::ptrdiff_t index = 0; index < std::ssize(mix); ++index) {
        const double end = static_cast<double>(index) * momentaryStep;
        const double start = end - static_cast<double>(windowSteps) * momentaryStep;
        BedWindow window{.index = index};
        bool isBed = IsHeard(mix, index);
        for (const SoundLog::Start& sound : log.starts) {
            if (IsMusic(sound.path) || !RingsWithin(sound, start, end)) {
                continue;
            }
            window.hasLoop = window.hasLoop || sound.loops;
            // A sound that is no loop spoils the window only if its gain is above zero.
            isBed = isBed && (sound.loops || sound.gain <= 0);
        }
        if (isBed) {
            bed.push_back(window);
        }
    }
    return bed;
}

LoopPower::LoopPower(const std::vector<double>& mix, const std::vector<double>& music,
                     const SoundLog& log, const std::vector<BedWindow>& bed, std::ptrdiff_t shift) {
    for (const SoundLog::Start& start : log.starts) {
        if (start.loops && !IsMusic(start.path)) {
            _loopsFrom = std::min(_loopsFrom.value_or(start.second), start.second);
        }
    }
    for (const BedWindow& window : bed) {
        // IsHeard also guards the index into the music, which the shift may carry past either end.
        // Windows are added in rising order, as Near's binary searches need.
        if (window.hasLoop && IsHeard(music, window.index + shift)) {
            _added.push_back(
                {window.index, PowerAt(mix, window.index) - PowerAt(music, window.index + shift)});
        }
    }
}

std::optional<double> LoopPower::Near(std::ptrdiff_t index) const {
    const auto first = std::ranges::lower_bound(_added, index - loopSteadySteps, {}, &Added::index);
    const auto last = std::ranges::upper_bound(_added, index + loopSteadySteps, {}, &Added::index);
    if (first == last) {
        const double spanEnd = static_cast<double>(index + loopSteadySteps) * momentaryStep;
        // With no loop started before the span's end, nothing is added and 0 is certain. Otherwise
        // a loop may ring unmeasured, so there is no answer.
        const bool ringsNear = _loopsFrom && *_loopsFrom < spanEnd;
        return ringsNear ? std::nullopt : std::optional(0.0);
    }
    std::vector<double> powers;
    for (auto added = first; added != last; ++added) {
        powers.push_back(added->power);
    }
    // The mix can measure below the music, but loops cannot take power away.
    return std::max(Median(powers), 0.0);
}

} // namespace mixcheck
