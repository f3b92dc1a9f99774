#include "engine/audio/Limiter.h"

#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

/// A tenth of a decibel down, and one decibel.
constexpr float turnedDown = 0.9886f;
constexpr float oneDecibelDown = 0.8913f;

float DecibelsToGain(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

float Sinc(float x) {
    return x == 0 ? 1 : std::sin(pi * x) / (pi * x);
}

} // namespace

Limiter::Limiter(int sampleRate)
    : _ceiling(DecibelsToGain(ceilingDecibels)),
      _lookAhead(static_cast<std::size_t>(lookAheadSeconds * static_cast<float>(sampleRate))),
      _release(1 - std::exp(-1 / (releaseSeconds * static_cast<float>(sampleRate)))),
      _delay(channels * (_lookAhead + reach), 0.0f),
      _neededGains(_lookAhead + 1),
      _neededFrames(_lookAhead + 1),
      _heldGains(_lookAhead, 1.0f),
      _heldSum(static_cast<double>(_lookAhead)) {
    // Windowed sinc, its taps from `reach - 1` frames before the sample to `reach` after it, made
    // to keep a steady level as it is.
    const float halfWidth = static_cast<float>(reach) + 0.5f;
    for (std::size_t point = 1; point < oversampling; ++point) {
        const float fraction = static_cast<float>(point) / oversampling;
        Taps& taps = _between[point - 1];
        float sum = 0;
        for (std::size_t tap = 0; tap < taps.size(); ++tap) {
            const float distance = fraction - (static_cast<float>(tap) - (reach - 1));
            const float window = 0.5f * (1 + std::cos(pi * distance / halfWidth));
            taps[tap] = Sinc(distance) * window;
            sum += taps[tap];
        }
        for (float& tap : taps) {
            tap /= sum;
        }
    }
}

void Limiter::Process(std::span<float> samples) {
    for (std::size_t first = 0; first + 1 < samples.size(); first += channels) {
        std::copy(_history.begin() + channels, _history.end(), _history.begin());
        std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(first), channels,
                    _history.end() - channels);

        // The sample `reach` frames back, with what lies on either side of it.
        const float peak = PeakBetween();
        const float gain = SmoothGain(HeldGain(GainFor(std::max(peak, _lastPeak))));
        _lastPeak = peak;

        for (std::size_t channel = 0; channel < channels; ++channel) {
            float& delayed = _delay[_delayAt + channel];
            samples[first + channel] = std::exchange(delayed, samples[first + channel]) * gain;
        }
        _delayAt = (_delayAt + channels) % _delay.size();
        Note(gain);
    }
}

float Limiter::PeakBetween() const {
    // The history holds 2 * reach frames; the sample is the reach-th, its next the one after.
    const std::size_t sample = reach - 1;
    float loudest = 0;
    for (std::size_t channel = 0; channel < channels; ++channel) {
        loudest = std::max(loudest, std::abs(_history[channels * sample + channel]));
        for (const Taps& taps : _between) {
            float point = 0;
            for (std::size_t tap = 0; tap < taps.size(); ++tap) {
                point += taps[tap] * _history[channels * tap + channel];
            }
            loudest = std::max(loudest, std::abs(point));
        }
    }
    return loudest;
}

float Limiter::GainFor(float peak) const {
    return peak > _ceiling ? _ceiling / peak : 1;
}

float Limiter::HeldGain(float needed) {
    // The least over the last `_lookAhead + 1` frames: a queue that rises from its front, so that
    // the front is the least, and a gain leaves it once it is too old.
    const std::size_t capacity = _neededGains.size();
    while (_neededCount > 0 &&
           _neededGains[(_neededFirst + _neededCount - 1) % capacity] >= needed) {
        --_neededCount;
    }
    _neededGains[(_neededFirst + _neededCount) % capacity] = needed;
    _neededFrames[(_neededFirst + _neededCount) % capacity] = _frame;
    ++_neededCount;
    if (_frame - _neededFrames[_neededFirst] > _lookAhead) {
        _neededFirst = (_neededFirst + 1) % capacity;
        --_neededCount;
    }
    ++_frame;

    const float least = _neededGains[_neededFirst];
    _held = least < _held ? least : _held + (least - _held) * _release;
    return _held;
}

float Limiter::SmoothGain(float held) {
    _heldSum += static_cast<double>(held) - _heldGains[_heldAt];
    _heldGains[_heldAt] = held;
    _heldAt = (_heldAt + 1) % _heldGains.size();
    return std::min(static_cast<float>(_heldSum / static_cast<double>(_heldGains.size())), 1.0f);
}

void Limiter::Note(float gain) {
    ++_record.frames;
    if (gain < turnedDown) {
        ++_record.framesTurnedDown;
        _record.framesOverOneDecibel += gain < oneDecibelDown ? 1 : 0;
        _record.deepestDecibels = std::min(_record.deepestDecibels, 20 * std::log10(gain));
    }
}

} // namespace engine
