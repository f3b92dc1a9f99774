/*
 * Turns a stereo recording into loudness and peak figures. Samples pass through a weighting
 * filter, one per channel, and are squared and added into one power per sample. Those powers feed
 * a running 400 ms window, from which the momentary and integrated loudness come, or the running
 * totals that let a meter average any stretch. The peak figures skip the weighting and read the
 * samples as they are. Averages are taken over power, and decibels come in only at the gates and
 * the results.
 */
#include "mixcheck/Loudness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace mixcheck {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double blockSeconds = 0.4;
constexpr double relativeGate = -10;

/// One section of a filter, in direct form.
class Biquad {
public:
    Biquad(std::array<double, 3> b, std::array<double, 2> a) : _b(b), _a(a) {}

    // The output depends on the two samples before, so a channel must be fed in order and without
    // gaps, through a filter of its own.
    double operator()(double x) {
        const double y = _b[0] * x + _b[1] * _x1 + _b[2] * _x2 - _a[0] * _y1 - _a[1] * _y2;
        // The history moves on only after the output is computed: each exchange stores the newer
        // value and hands the older one to the slot behind it.
        _x2 = std::exchange(_x1, x);
        _y2 = std::exchange(_y1, y);
        return y;
    }

private:
    std::array<double, 3> _b;
    std::array<double, 2> _a;
    double _x1 = 0, _x2 = 0, _y1 = 0, _y2 = 0;
};

/// The meter's weighting at any rate: a shelf that lifts the top by 4 dB, and a cut below 38 Hz.
class Weighting {
public:
    explicit Weighting(double rate) : _shelf(Shelf(rate)), _cut(Cut(rate)) {}

    double operator()(double x) { return _cut(_shelf(x)); }

private:
    static Biquad Shelf(double rate) {
        // The tangent makes up for the way a digital filter bends the frequency scale, so that the
        // corner stays at the same pitch whatever the rate.
        const double k = std::tan(pi * 1681.974450955533 / rate);
        const double q = 0.7071752369554196;
        const double vh = std::pow(10.0, 3.999843853973347 / 20);
        const double vb = std::pow(vh, 0.4996667741545416);
        const double a0 = 1 + k / q + k * k;
        return Biquad{
            {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0},
            {2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0}};
    }

    static Biquad Cut(double rate) {
        const double k = std::tan(pi * 38.13547087602444 / rate);
        const double q = 0.5003270373238773;
        const double a0 = 1 + k / q + k * k;
        // The three input factors add up to 0, so a constant offset in the recording fades out and
        // adds no lasting power.
        return Biquad{{1, -2, 1}, {2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0}};
    }

    Biquad _shelf;
    Biquad _cut;
};

/// The weighted power of each sample, both channels added.
std::vector<double> WeightedPowers(const Recording& recording) {
    Weighting left(recording.rate);
    Weighting right(recording.rate);
    std::vector<double> powers(recording.left.size());
    // The left channel sets the length, so the right one must hold at least as many samples.
    for (std::size_t index = 0; index < powers.size(); ++index) {
        const double l = left(recording.left[index]);
        const double r = right(recording.right[index]);
        powers[index] = l * l + r * r;
    }
    return powers;
}

/// The mean power of the 400 ms blocks that end at each tenth of a second.
std::vector<double> BlockPowers(const Recording& recording) {
    const std::vector<double> powers = WeightedPowers(recording);
    const auto step = static_cast<std::size_t>(momentaryStep * recording.rate);
    const auto block = static_cast<std::size_t>(blockSeconds * recording.rate);
    // The leading 0 is the window that ends at second 0. It keeps index and time in step:
    // `blocks[i]` ends `i` tenths in.
    std::vector<double> blocks{0};
    double sum = 0;
    for (std::size_t index = 0; index < powers.size(); ++index) {
        sum += powers[index];
        // Once the window is full, the sample that falls out of it is taken off, so the sum covers
        // the last `block` samples.
        if (index >= block) {
            sum -= powers[index - block];
        }
        if ((index + 1) % step == 0) {
            // Adding and subtracting can leave the sum a hair under 0, which is cut off. Early
            // windows are still divided by the full length: at 48000 Hz the first holds 4800
            // samples but is divided by 19200.
            blocks.push_back(std::max(sum, 0.0) / static_cast<double>(block));
        }
    }
    return blocks;
}

// Clamps to the recording. Times at or before the start give 0 ahead of the cast, since a negative
// number does not fit an unsigned type.
std::size_t SampleAt(double second, int rate, std::size_t count) {
    const double sample = std::round(second * rate);
    return sample <= 0 ? 0 : std::min(static_cast<std::size_t>(sample), count);
}

double Peak(const std::vector<float>& samples) {
    float loudest = 0;
    for (const float sample : samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    return loudest;
}

/// The loudest a channel gets between its samples, found at four times the rate.
double TruePeak(const std::vector<float>& samples) {
    constexpr int factor = 4;
    constexpr int reach = 12;
    // One row for each of the three points between two samples; the fourth point is the sample
    // itself, which `Peak` covers.
    std::array<std::array<double, 2 * reach>, factor - 1> taps{};
    for (int point = 1; point < factor; ++point) {
        for (int tap = 0; tap < 2 * reach; ++tap) {
            // The distance runs from -11.75 to 11.75 and is never whole, so the division by it
            // below never meets 0 and the window stays above 0.
            const double distance = static_cast<double>(point) / factor - (tap - (reach - 1));
            const double window = 0.5 * (1 + std::cos(pi * distance / (reach + 0.5)));
            taps[point - 1][tap] = std::sin(pi * distance) / (pi * distance) * window;
        }
    }

    double loudest = Peak(samples);
    const auto count = static_cast<std::ptrdiff_t>(samples.size());
    // Reads 11 samples back and 12 ahead, so points near either end are left out, and a recording
    // under 24 samples gets its plain peak.
    for (std::ptrdiff_t sample = reach - 1; sample + reach < count; ++sample) {
        for (const auto& phase : taps) {
            double value = 0;
            for (int tap = 0; tap < 2 * reach; ++tap) {
                value += phase[tap] * samples[static_cast<std::size_t>(sample + tap - (reach - 1))];
            }
            loudest = std::max(loudest, std::abs(value));
        }
    }
    return loudest;
}

double Decibels(double gain) {
    return gain > 0 ? 20 * std::log10(gain) : -200;
}

} // namespace

// `_summed[i]` holds the power of the first `i` samples, so it has one entry more than there are
// samples, and a stretch costs one subtraction.
PowerMeter::PowerMeter(const Recording& recording) : _rate(recording.rate) {
    const std::vector<double> powers = WeightedPowers(recording);
    _summed.reserve(powers.size() + 1);
    _summed.push_back(0);
    for (const double power : powers) {
        _summed.push_back(_summed.back() + power);
    }
}

double PowerMeter::MeanPower(double from, double to) const {
    const std::size_t count = _summed.size() - 1;
    const std::size_t first = SampleAt(from, _rate, count);
    const std::size_t last = SampleAt(to, _rate, count);
    // The span is taken from the times as asked, not as clamped: from -0.1 to 0.3 s adds up 0.3 s
    // of power but divides by 0.4 s.
    const double span = (to - from) * _rate;
    return last <= first || span <= 0 ? 0 : std::max(_summed[last] - _summed[first], 0.0) / span;
}

double PowerToLufs(double power) {
    return power > 0 ? -0.691 + 10 * std::log10(power) : -200;
}

double LufsToPower(double lufs) {
    return std::pow(10.0, (lufs + 0.691) / 10);
}

std::vector<double> MomentarySeries(const Recording& recording) {
    std::vector<double> series;
    for (const double power : BlockPowers(recording)) {
        series.push_back(std::max(PowerToLufs(power), -200.0));
    }
    return series;
}

double IntegratedLoudness(const Recording& recording, double from, double to) {
    // Only the blocks that lie wholly within the stretch.
    const std::vector<double> blocks = BlockPowers(recording);
    std::vector<double> within;
    for (std::size_t index = 0; index < blocks.size(); ++index) {
        const double end = static_cast<double>(index) * momentaryStep;
        // The tolerance absorbs rounding: 3 * 0.1 comes out just over 0.3, and that block would
        // otherwise miss a stretch that ends at 0.3.
        if (end - blockSeconds >= from - 1e-9 && end <= to + 1e-9 &&
            PowerToLufs(blocks[index]) > silenceLufs) {
            within.push_back(blocks[index]);
        }
    }
    const auto meanOf = [](const std::vector<double>& powers, double above) {
        double sum = 0;
        std::size_t count = 0;
        for (const double power : powers) {
            if (PowerToLufs(power) > above) {
                sum += power;
                ++count;
            }
        }
        return count == 0 ? 0.0 : sum / static_cast<double>(count);
    };
    const double ungated = meanOf(within, silenceLufs);
    if (ungated <= 0) {
        return silenceLufs;
    }
    // The second gate hangs on the first mean: at -20 LUFS, blocks at or under -30 drop out. The
    // loudest block is never under the mean, so at least one is left.
    return PowerToLufs(meanOf(within, PowerToLufs(ungated) + relativeGate));
}

double TruePeakDecibels(const Recording& recording) {
    return Decibels(std::max(TruePeak(recording.left), TruePeak(recording.right)));
}

double SamplePeakDecibels(const Recording& recording) {
    return Decibels(std::max(Peak(recording.left), Peak(recording.right)));
}

} // namespace mixcheck
