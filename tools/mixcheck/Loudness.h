#pragma once

#include "mixcheck/Wave.h"

#include <vector>

namespace mixcheck {

/// Seconds between the values of a momentary series.
inline constexpr double momentaryStep = 0.1;

/// What a loudness meter shows for a silent stretch.
inline constexpr double silenceLufs = -70;

/// The loudness of the 400 ms that end at each tenth of a second, in LUFS: the value at `i` is of
/// the window that ends `i` tenths in, what came before the start counted as silence.
std::vector<double> MomentarySeries(const Recording& recording);

/// The weighted power of a recording over any stretch of it, as a loudness meter weighs it.
class PowerMeter {
public:
    explicit PowerMeter(const Recording& recording);

    /// The mean power from `from` to `to` seconds, both channels added; what lies outside the
    /// recording counts as silence.
    double MeanPower(double from, double to) const;

private:
    int _rate;
    std::vector<double> _summed; ///< The power of the samples before each one, added up.
};

/// The integrated loudness of the stretch from `from` to `to` seconds, gated as a loudness meter
/// gates it; `silenceLufs` for one with nothing in it.
double IntegratedLoudness(const Recording& recording, double from, double to);

/// The loudest the recording gets, between its samples too, in decibels under full scale.
double TruePeakDecibels(const Recording& recording);

/// The loudest sample, in decibels under full scale.
double SamplePeakDecibels(const Recording& recording);

/// Power given as loudness, and back.
double PowerToLufs(double power);
double LufsToPower(double lufs);

} // namespace mixcheck
