#pragma once

#include <cstddef>
#include <span>

namespace engine {

/// Fades the whole mix out as it is paused and back in as it resumes, over a few milliseconds, so
/// that neither clicks. The mix comes out `latency` frames after it was made: a pause fades out
/// what is still on its way, and a resume waits for the first of what was made after it.
class PauseFade {
public:
    static constexpr std::size_t channels = 2; ///< Left and right, interleaved.
    static constexpr float fadeSeconds = 0.005f;

    PauseFade(int sampleRate, std::size_t latency);

    /// Takes interleaved left and right samples as they come out, the mix paused or not while
    /// they were made.
    void Process(std::span<float> samples, bool isPaused);

private:
    std::size_t _latency;
    float _step;
    float _gain = 1;
    std::size_t _framesToResume = 0;
    bool _wasPaused = false;
};

} // namespace engine
