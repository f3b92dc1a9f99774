#include "engine/audio/Synthesiser.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Notation.h"
#include "engine/base/Random.h"

#include <array>
#include <span>

namespace engine {

namespace {

constexpr float samplePeriod = 1.0f / Audio::sampleRate;

/// Higher tones would be shrill, and fold back when a clip's pitch is raised.
constexpr float highestFrequency = 12000;

/// Pitch and level are worked out once for so many samples.
constexpr std::size_t blockSize = 16;

std::size_t SamplesIn(float seconds) {
    return static_cast<std::size_t>(std::max(seconds, 0.0f) * Audio::sampleRate);
}

/// One note on its way into the mix.
class Sounding {
public:
    Sounding(const Score::Note& note, const Timbre& timbre) : _note(note), _timbre(timbre) {}

    void AddTo(std::span<float> samples, Random& random) const {
        for (const Vector3& partial : _timbre.partials) {
            AddTone(samples, partial.x, partial.y, partial.z);
        }
        if (_timbre.noise > 0) {
            AddNoise(samples, random);
        }
    }

private:
    /// A point that turns about the origin traces a sine far more cheaply than `std::sin`.
    void AddTone(std::span<float> samples, float ratio, float level, float decayRate) const {
        Vector2 point{1, 0};
        ForEachBlock(samples, level, decayRate, [&](float frequency) {
            const float angle = 2 * pi * frequency * ratio * samplePeriod;
            const Vector2 turn{std::cos(angle), std::sin(angle)};
            const float audible = frequency * ratio < highestFrequency ? 1 : 0;
            return [&point, turn, audible] {
                point = {point.x * turn.x - point.y * turn.y, point.x * turn.y + point.y * turn.x};
                return point.y * audible;
            };
        });
    }

    /// White noise through a state-variable band-pass filter, evened out for its width.
    void AddNoise(std::span<float> samples, Random& random) const {
        const float width = std::max(_timbre.noiseWidth, 0.01f);
        Vector2 memory;
        ForEachBlock(samples, _timbre.noise, _timbre.noiseDecay, [&](float frequency) {
            const float g = std::tan(pi * std::min(frequency, highestFrequency) * samplePeriod);
            const float damping = 1 / (1 + g * (g + width));
            const float evening = std::sqrt(width / g) / 2;
            return [&, g, damping, evening] {
                const float input = 2 * random.Fraction() - 1;
                const float band = damping * (memory.x + g * (input - memory.y));
                memory = 2.0f * Vector2(band, memory.y + g * band) - memory;
                return band * evening;
            };
        });
    }

    /// `tune` takes a block's frequency, and gives the function that makes that block's samples.
    template <class Tune>
    void ForEachBlock(std::span<float> samples, float level, float decayRate, Tune tune) const {
        float gain = 0;
        for (std::size_t first = 0; first < samples.size(); first += blockSize) {
            const std::size_t count = std::min(blockSize, samples.size() - first);
            const float time = static_cast<float>(first + count) * samplePeriod;
            const float nextGain = level * _note.volume * EnvelopeAt(time, decayRate);
            const float gainStep = (nextGain - gain) / static_cast<float>(count);

            const auto next = tune(FrequencyAt(time));
            for (float& sample : samples.subspan(first, count)) {
                sample += gain * next();
                gain += gainStep;
            }
        }
    }

    float EnvelopeAt(float time, float decayRate) const {
        constexpr float deepestDecay = 20;
        const float rise = SmoothStep(0, _timbre.attack, time);
        const float fall = 1 - SmoothStep(_note.held, _note.held + _timbre.release, time);
        const float decay = _timbre.decay > 0 ? time * decayRate / _timbre.decay : 0;
        return rise * fall * std::exp(-std::min(decay, deepestDecay));
    }

    float FrequencyAt(float time) const {
        const float slideLeft = 1 - InverseLerp(0, _timbre.slideTime, time);
        const float wobble = _timbre.vibrato * std::sin(2 * pi * _timbre.vibratoRate * time);
        return _note.frequency * SemitoneRatio(_timbre.slide * slideLeft * slideLeft + wobble);
    }

    const Score::Note& _note;
    const Timbre& _timbre;
};

/// Lengths of the echoes of the room, as heard on the left and on the right.
using Echoes = std::array<std::size_t, 5>;
constexpr std::array<Echoes, 2> roomEchoes{
    {{1901, 2389, 2927, 3433, 4127}, {2029, 2531, 3083, 3571, 4259}}};

/// A few dull echoes of unrelated lengths, each feeding itself. Over a long piece each echo takes
/// a while, and `stop` is looked at before each.
void AddRoom(std::vector<float>& samples, float amount, const Echoes& delays,
             const std::stop_token& stop) {
    constexpr float feedback = 0.6f;
    constexpr float brightness = 0.4f;

    const std::vector<float> dry = samples;
    for (const std::size_t delay : delays) {
        if (stop.stop_requested()) {
            return;
        }
        std::vector<float> line(delay);
        float dulled = 0;
        for (std::size_t index = 0; index < dry.size(); ++index) {
            float& slot = line[index % delay];
            dulled += (slot - dulled) * brightness;
            slot = dry[index] + dulled * feedback;
            samples[index] += dulled * amount / 2;
        }
    }
}

/// How much of a note each side gets. The middle keeps its level on both, so that the music sums
/// to mono much as it was written, and a note leans over to one side with its power kept.
Vector2 SidesOf(float pan) {
    const float angle = (pan + 1) * pi / 4;
    return std::sqrt(2.0f) * Vector2(std::cos(angle), std::sin(angle));
}

void FadeOut(std::vector<float>& samples, float seconds) {
    const std::size_t count = std::min(SamplesIn(seconds), samples.size());
    for (std::size_t back = 0; back < count; ++back) {
        samples[samples.size() - 1 - back] *= static_cast<float>(back) / static_cast<float>(count);
    }
}

void ScaleToPeak(std::vector<std::vector<float>>& channels, float peak) {
    float loudest = 0;
    for (const std::vector<float>& samples : channels) {
        for (const float sample : samples) {
            loudest = std::max(loudest, std::abs(sample));
        }
    }
    for (std::vector<float>& samples : channels) {
        for (float& sample : samples) {
            sample *= loudest > 0 ? peak / loudest : 0;
        }
    }
}

} // namespace

std::vector<float> Synthesise(const Score& score, const std::stop_token& stop) {
    constexpr float longestRinging = 2;
    constexpr float shortestFade = 0.003f;

    const std::size_t length = std::max<std::size_t>(SamplesIn(score.length), 1);
    std::vector<std::vector<float>> channels(
        score.ChannelCount(),
        std::vector<float>(length + (score.loops ? SamplesIn(longestRinging) : 0)));

    Random random(score.notes.size());
    std::vector<float> note;
    for (const Score::Note& written : score.notes) {
        if (stop.stop_requested()) {
            return {};
        }
        const Timbre& timbre = score.timbres[written.timbre];
        const std::size_t first = std::min(SamplesIn(written.start), channels[0].size());
        const std::size_t count =
            std::min(SamplesIn(written.held + timbre.release), channels[0].size() - first);
        if (!score.isStereo) {
            Sounding(written, timbre).AddTo(std::span(channels[0]).subspan(first, count), random);
            continue;
        }

        note.assign(count, 0.0f);
        Sounding(written, timbre).AddTo(note, random);
        const Vector2 sides = SidesOf(written.pan);
        for (std::size_t index = 0; index < count; ++index) {
            channels[0][first + index] += note[index] * sides.x;
            channels[1][first + index] += note[index] * sides.y;
        }
    }

    for (std::size_t side = 0; side < channels.size(); ++side) {
        std::vector<float>& samples = channels[side];
        if (score.room > 0) {
            AddRoom(samples, score.room, roomEchoes[side], stop);
        }
        const float fade = score.room > 0 ? Score::roomTail : shortestFade;
        FadeOut(samples, score.fade > 0 ? score.fade : fade);

        for (std::size_t index = length; index < samples.size(); ++index) {
            samples[index % length] += samples[index];
        }
        samples.resize(length);
    }
    if (stop.stop_requested()) {
        return {};
    }
    ScaleToPeak(channels, score.peak);

    if (!score.isStereo) {
        return std::move(channels[0]);
    }
    std::vector<float> interleaved(2 * length);
    for (std::size_t index = 0; index < length; ++index) {
        interleaved[2 * index] = channels[0][index];
        interleaved[2 * index + 1] = channels[1][index];
    }
    return interleaved;
}

} // namespace engine
