#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace engine {

/// Holds the whole mix under a ceiling. It hears each moment a little before it is given out, and
/// turns the gain down smoothly in time for it, so that nothing is cut off or started late; then
/// lets it back up slowly. Peaks are found between the samples too, as a converter would make them.
class Limiter {
public:
    static constexpr std::size_t channels = 2; ///< Left and right, interleaved.
    /// How much and how often it has turned the mix down.
    struct Record {
        std::size_t frames = 0;
        std::size_t framesTurnedDown = 0;     ///< By more than a tenth of a decibel.
        std::size_t framesOverOneDecibel = 0; ///< Turned down by more than a decibel.
        float deepestDecibels = 0; ///< The most it turned down, as a decibel figure under 0.
    };

    static constexpr float ceilingDecibels = -1.5f;
    static constexpr float lookAheadSeconds = 0.005f;
    static constexpr float releaseSeconds = 0.2f;

    explicit Limiter(int sampleRate);

    /// Frames by which the mix comes out later than it goes in.
    std::size_t Latency() const { return _delay.size() / 2; }

    /// Limits interleaved left and right samples in place.
    void Process(std::span<float> samples);

    const Record& GetRecord() const { return _record; }

private:
    /// The loudest the signal gets from a sample `reach` frames back up to the next, over both
    /// channels.
    float PeakBetween() const;
    float GainFor(float peak) const;
    /// The least of the gains needed over the look-ahead, with its slow way back up.
    float HeldGain(float needed);
    /// That gain averaged over the look-ahead, so that it glides down in time for a peak.
    float SmoothGain(float held);
    void Note(float gain);

    float _ceiling;
    std::size_t _lookAhead;
    float _release;

    /// Frames on either side of a sample that the peak between it and the next is found from.
    static constexpr std::size_t reach = 8;
    static constexpr std::size_t oversampling = 4;
    using Taps = std::array<float, 2 * reach>;

    /// The last input frames, interleaved, the oldest first.
    std::array<float, 4 * reach> _history{};
    /// How a point a fraction of the way to the next sample is made from the samples around it.
    std::array<Taps, oversampling - 1> _between{};

    std::vector<float> _delay; ///< Interleaved, `Latency()` frames long.
    std::size_t _delayAt = 0;

    float _lastPeak = 0;

    /// The needed gains of the look-ahead, as a queue whose fronts are the least, with their
    /// frames.
    std::vector<float> _neededGains;
    std::vector<std::size_t> _neededFrames;
    std::size_t _neededFirst = 0;
    std::size_t _neededCount = 0;
    std::size_t _frame = 0;
    float _held = 1;

    std::vector<float> _heldGains; ///< The held gains of the look-ahead, for their average.
    std::size_t _heldAt = 0;
    double _heldSum = 0;

    Record _record;
};

} // namespace engine
