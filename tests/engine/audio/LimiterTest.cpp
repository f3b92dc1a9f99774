#include "engine/audio/Limiter.h"

#include "engine/base/Math.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace engine {
namespace {

constexpr int rate = 44100;

float Decibels(float gain) {
    return 20 * std::log10(gain);
}

/// Interleaved left and right, both the same, `seconds` long.
std::vector<float> Stereo(float seconds, const std::function<float(int)>& signal) {
    std::vector<float> samples;
    for (int frame = 0; frame < static_cast<int>(seconds * rate); ++frame) {
        samples.push_back(signal(frame));
        samples.push_back(signal(frame));
    }
    return samples;
}

/// With a little silence after it, so that all of it comes out.
std::vector<float> Limited(std::vector<float> samples) {
    Limiter limiter(rate);
    samples.resize(samples.size() + 2 * (limiter.Latency() + 100), 0.0f);
    // In blocks of a device's size, the last one short.
    for (std::size_t first = 0; first < samples.size(); first += 1000) {
        limiter.Process(
            std::span(samples).subspan(first, std::min<std::size_t>(1000, samples.size() - first)));
    }
    return samples;
}

/// The loudest the left channel gets between its samples too, found at 4 times the rate with a
/// long filter, as a meter of true peaks does.
float TruePeak(const std::vector<float>& samples) {
    constexpr int factor = 4;
    constexpr int reach = 12;
    float loudest = 0;
    const int frames = static_cast<int>(samples.size() / 2);
    for (int frame = 0; frame < frames; ++frame) {
        for (int point = 0; point < factor; ++point) {
            const float at = static_cast<float>(frame) + static_cast<float>(point) / factor;
            float value = 0;
            for (int near = std::max(frame - reach, 0); near < std::min(frame + reach, frames);
                 ++near) {
                const float distance = at - static_cast<float>(near);
                const float sinc = distance == 0 ? 1 : std::sin(pi * distance) / (pi * distance);
                const float window = 0.5f * (1 + std::cos(pi * distance / (reach + 1)));
                value += samples[2 * static_cast<std::size_t>(near)] * sinc * window;
            }
            loudest = std::max(loudest, std::abs(value));
        }
    }
    return loudest;
}

TEST(LimiterTest, WhatIsUnderTheCeilingComesOutAsItWentInOnlyLater) {
    const std::vector<float> quiet = Stereo(0.2f, [](int frame) {
        return 0.7f * std::sin(2 * pi * 1000 * static_cast<float>(frame) / rate);
    });
    Limiter limiter(rate);
    std::vector<float> out = quiet;
    limiter.Process(out);

    const std::size_t latency = 2 * limiter.Latency();
    ASSERT_GT(latency, 0u);
    for (std::size_t index = latency; index < out.size(); ++index) {
        ASSERT_EQ(out[index], quiet[index - latency]) << index;
    }
    EXPECT_EQ(limiter.GetRecord().framesTurnedDown, 0u);
}

TEST(LimiterTest, NothingComesOutOverTheCeilingBetweenTheSamplesEither) {
    const float ceiling = std::pow(10.0f, Limiter::ceilingDecibels / 20);
    const auto sine = [](float frequency, float phase, float level) {
        return [=](int frame) {
            return level * std::sin(2 * pi * frequency * static_cast<float>(frame) / rate + phase);
        };
    };
    struct Case {
        const char* name;
        std::function<float(int)> signal;
    };
    const std::vector<Case> cases{
        // Its samples fall at 0.71 of its peak, under the ceiling; the peak between them is over.
        {"a quarter of the rate, between samples", sine(rate / 4.0f, pi / 4, 1)},
        {"a loud low tone", sine(220, 0, 1.8f)},
        {"a tone that starts at full scale", [](int frame) { return frame < 2000 ? 0.0f : 1.0f; }},
        {"a clipped square", [](int frame) { return (frame / 50) % 2 == 0 ? 1.0f : -1.0f; }},
        {"a click in silence", [](int frame) { return frame == 3000 ? 2.0f : 0.0f; }},
    };
    for (const Case& test : cases) {
        const std::vector<float> out = Limited(Stereo(0.3f, test.signal));
        EXPECT_LT(Decibels(TruePeak(out)), -1) << test.name;
        EXPECT_LT(std::ranges::max(out), 1.0f) << test.name;
        EXPECT_GT(std::ranges::max(out), 0.7f * ceiling) << test.name << ": turned down too far";
    }
}

TEST(LimiterTest, TheGainGlidesDownInTimeForAPeakAndSlowlyBackUp) {
    // A level of 0.25, with a stretch at 1 that needs the gain down to the ceiling. Its edges are
    // smooth, so that no peak rings past them.
    constexpr int loudFrom = 10000;
    constexpr int loudTo = 12000;
    constexpr int edge = 100;
    const std::vector<float> in = Stereo(1.5f, [](int frame) {
        const float rise =
            std::clamp(static_cast<float>(frame - loudFrom + edge) / edge, 0.0f, 1.0f);
        const float fall = std::clamp(static_cast<float>(loudTo - frame) / edge, 0.0f, 1.0f);
        const float loudness = 0.5f - 0.5f * std::cos(pi * std::min(rise, fall));
        return 0.25f + 0.75f * loudness;
    });
    Limiter limiter(rate);
    std::vector<float> out = in;
    limiter.Process(out);

    const std::size_t latency = limiter.Latency();
    std::vector<float> gains;
    for (std::size_t frame = latency; frame < out.size() / 2; ++frame) {
        gains.push_back(out[2 * frame] / in[2 * (frame - latency)]);
    }
    const float ceiling = std::pow(10.0f, Limiter::ceilingDecibels / 20);
    const auto lookAhead = static_cast<int>(Limiter::lookAheadSeconds * rate);

    EXPECT_FLOAT_EQ(gains[loudFrom - edge - lookAhead - 10], 1) << "it turned down too early";
    EXPECT_LE(gains[loudFrom], ceiling * 1.0001f);
    EXPECT_NEAR(gains[(loudFrom + loudTo) / 2], ceiling, 0.002f) << "no further than needed";
    float steepest = 0;
    for (std::size_t frame = 1; frame < gains.size(); ++frame) {
        steepest = std::max(steepest, std::abs(gains[frame] - gains[frame - 1]));
    }
    EXPECT_LT(steepest, (1 - ceiling) / static_cast<float>(lookAhead) * 1.01f) << "it jumped";
    // A tenth of a second after the peak has passed it is still on its way back.
    EXPECT_LT(gains[loudTo + rate / 10], 0.99f);
    EXPECT_GT(gains.back(), 0.999f);

    const Limiter::Record& record = limiter.GetRecord();
    EXPECT_NEAR(record.deepestDecibels, Limiter::ceilingDecibels, 0.05f);
    EXPECT_GT(record.framesTurnedDown, static_cast<std::size_t>(loudTo - loudFrom));
    EXPECT_LT(record.framesTurnedDown, static_cast<std::size_t>(rate));
    EXPECT_GT(record.framesOverOneDecibel, static_cast<std::size_t>(loudTo - loudFrom));
    EXPECT_LT(record.framesOverOneDecibel, record.framesTurnedDown);
    EXPECT_EQ(record.frames, in.size() / 2);
}

} // namespace
} // namespace engine
