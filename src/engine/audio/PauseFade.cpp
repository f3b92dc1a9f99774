/*
 * Ramps one gain, shared by both channels and kept between calls, towards 0 or 1 by a fixed step
 * per frame.
 */
#include "engine/audio/PauseFade.h"

#include <algorithm>

namespace engine {

PauseFade::PauseFade(int sampleRate, std::size_t latency)
    : _latency(latency), _step(1 / (fadeSeconds * static_cast<float>(sampleRate))) {}

void PauseFade::Process(std::span<float> samples, bool isPaused) {
    if (_wasPaused && !isPaused) {
        _framesToResume = _latency;
    }
    _wasPaused = isPaused;

    for (std::size_t first = 0; first + 1 < samples.size(); first += channels) {
        // After a resume the gain goes on falling, or stays at 0, until the latency has been
        // counted down frame by frame.
        const bool isHeld = isPaused || _framesToResume > 0;
        _framesToResume -= _framesToResume > 0 ? 1 : 0;
        _gain = std::clamp(_gain + (isHeld ? -_step : _step), 0.0f, 1.0f);
        samples[first] *= _gain;
        samples[first + 1] *= _gain;
    }
}

} // namespace engine
