#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Synthesiser.h"
#include "engine/base/AwaitRealTime.h"
#include "engine/loading/AssetStore.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/Content.h"
#include "support/AppTest.h"

#include <array>
#include <numeric>

namespace engine {
namespace {

/// What came out of the left speaker, and how loud the right one got.
struct Heard {
    float left = 0;
    float right = 0;
    float frequency = 0;
};

class AudioTest : public testing_support::AppTest {
protected:
    void SetUp() override {
        Provide("sounds/tone.yaml", R"(
step: 1
peak: 0.5
ladder: [0, 12]
parts: [{instrument: {partials: [[1, 1, 1]], release: 0}, notes: A4}]
)");
        StartScene(R"(
- {name: Ears, components: {AudioListener: }}
- {name: Speaker, components: {AudioSource: tone}}
)");
        source = At<AudioSource>("Speaker");
        tone = source->clip;
    }

    Heard Listen(int frames) {
        Heard heard;
        std::vector<float> samples(2 * Audio::sampleRate / 60);
        float last = 0;
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            Audio::RenderLoopback(samples);
            for (std::size_t index = 0; index < samples.size(); index += 2) {
                heard.left = std::max(heard.left, std::abs(samples[index]));
                heard.right = std::max(heard.right, std::abs(samples[index + 1]));
                heard.frequency += last < 0 && samples[index] >= 0 ? 1 : 0;
                last = samples[index];
            }
        }
        heard.frequency /= static_cast<float>(frames) * frameSeconds;
        return heard;
    }

    /// After a moment for the last change to be heard.
    Heard ListenSettled() {
        Listen(3);
        return Listen(12);
    }

    Ref<AudioSource> source;
    Ref<AudioClip> tone;
};

constexpr float silence = 0.002f;

/// One section of a filter, in direct form.
struct Biquad {
    std::array<double, 3> b;
    std::array<double, 2> a;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double operator()(double x) {
        const double y = b[0] * x + b[1] * x1 + b[2] * x2 - a[0] * y1 - a[1] * y2;
        x2 = std::exchange(x1, x);
        y2 = std::exchange(y1, y);
        return y;
    }
};

/// The loudest 400 ms of a mono clip in LUFS, weighted as a loudness meter weights it: a shelf
/// that lifts the top by 4 dB, and a cut below 38 Hz.
double LoudestMomentOf(const std::vector<float>& samples) {
    const double rate = Audio::sampleRate;
    const double shelfK = std::tan(pi * 1681.974450955533 / rate);
    const double shelfQ = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double shelfA0 = 1 + shelfK / shelfQ + shelfK * shelfK;
    Biquad shelf{
        {(vh + vb * shelfK / shelfQ + shelfK * shelfK) / shelfA0,
         2 * (shelfK * shelfK - vh) / shelfA0,
         (vh - vb * shelfK / shelfQ + shelfK * shelfK) / shelfA0},
        {2 * (shelfK * shelfK - 1) / shelfA0, (1 - shelfK / shelfQ + shelfK * shelfK) / shelfA0}};
    const double cutK = std::tan(pi * 38.13547087602444 / rate);
    const double cutQ = 0.5003270373238773;
    const double cutA0 = 1 + cutK / cutQ + cutK * cutK;
    Biquad cut{{1, -2, 1},
               {2 * (cutK * cutK - 1) / cutA0, (1 - cutK / cutQ + cutK * cutK) / cutA0}};

    const auto window = static_cast<std::size_t>(0.4 * rate);
    std::vector<double> squares;
    for (const float sample : samples) {
        const double weighted = cut(shelf(sample));
        squares.push_back(weighted * weighted);
    }
    squares.resize(std::max(squares.size(), window), 0.0);
    double sum = std::accumulate(squares.begin(), squares.begin() + window, 0.0);
    double loudest = sum;
    for (std::size_t end = window; end < squares.size(); ++end) {
        sum += squares[end] - squares[end - window];
        loudest = std::max(loudest, sum);
    }
    return -0.691 + 10 * std::log10(std::max(loudest / window, 1e-12));
}

TEST_F(AudioTest, SoundsKeepTheirTimeWithNoDeviceAndAtTimeScaleZero) {
    Time::SetScale(0);
    source->Play();
    RunFor(0.6f);
    source->Pause();
    RunFor(2);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    RunFor(0.3f);
    EXPECT_TRUE(source->IsPlaying());
    RunFor(0.2f);
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->removeWhenDone = true;
    source->Play();
    RunFor(3);
    source->loop = false;
    EXPECT_TRUE(source->IsPlaying());
    RunFor(1.1f);
    EXPECT_FALSE(source);
}

TEST_F(AudioTest, TheOutputFollowsPitchVolumeAndPause) {
    ASSERT_TRUE(Audio::OpenLoopback());
    source->loop = true;
    source->Play();
    const Heard plain = ListenSettled();
    EXPECT_NEAR(plain.frequency, 440, 10);
    EXPECT_GT(plain.left, 0.2f);

    source->pitch = 1.5f;
    Audio::SetVolume(0.5f);
    const Heard changed = ListenSettled();
    EXPECT_NEAR(changed.frequency, 660, 10);
    EXPECT_NEAR(changed.left, plain.left / 2, 0.02f);

    Audio::SetPaused(true);
    EXPECT_LT(ListenSettled().left, silence);
    Audio::SetPaused(false);
    EXPECT_GT(ListenSettled().left, 0.1f);
    NodeAt("Speaker")->SetActive(false);
    EXPECT_LT(ListenSettled().left, silence);
}

TEST_F(AudioTest, PositionalSoundsRollOffLinearlyAndComeFromTheirSide) {
    ASSERT_TRUE(Audio::OpenLoopback());
    const auto hearFrom = [&](Vector3 position) {
        Listen(70);
        Audio::PlayAt(tone, position, 1, {0, 10});
        return ListenSettled();
    };

    EXPECT_NEAR(hearFrom({0, 0, 7.5f}).left / hearFrom({}).left, 0.25f, 0.02f);
    EXPECT_LT(hearFrom({0, 0, 10.1f}).left, silence);
    const Heard fromRight = hearFrom({5, 0, 0});
    EXPECT_GT(fromRight.right, fromRight.left * 1.2f);
}

TEST_F(AudioTest, ABurstIsThinnedAndClimbsItsLadder) {
    ASSERT_TRUE(Audio::OpenLoopback());
    int played = 0;
    Audio::OnPlayed().Add(this, [&] { ++played; });
    for (int item = 0; item < 20; ++item) {
        source->PlayOneShot(tone);
    }
    EXPECT_EQ(played, 1);

    Listen(6);
    source->Stop();
    source->PlayOneShot(tone);
    EXPECT_NEAR(ListenSettled().frequency, 880, 10);
}

TEST_F(AudioTest, APileOfSoundsDoesNotClip) {
    ASSERT_TRUE(Audio::OpenLoopback());
    tone->minInterval = 0;
    for (int shot = 0; shot < 100; ++shot) {
        source->PlayOneShot(tone);
    }
    const float loudest = Listen(30).left;
    EXPECT_GT(loudest, 0.5f);
    EXPECT_LT(loudest, 1.0001f);
}

TEST_F(AudioTest, ASoundThatJoinsOthersIsMadeRoomForFromItsFirstSample) {
    ASSERT_TRUE(Audio::OpenLoopback());
    tone->minInterval = 0;
    source->PlayOneShot(tone);
    Listen(3);

    // The second climbs an octave over the first; together they would pass the ceiling at once,
    // before the frame in which the second started has ended.
    source->PlayOneShot(tone);
    std::vector<float> samples(2 * Audio::sampleRate / 60);
    Audio::RenderLoopback(samples);
    const float loudest =
        std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); });
    constexpr float minusOneDecibel = 0.891f;
    EXPECT_LT(std::abs(loudest), minusOneDecibel);
    EXPECT_GT(Listen(1).right, minusOneDecibel / 2) << "the second was not heard";
}

TEST_F(AudioTest, MusicIsSynthesisedInTheBackgroundAndThenHeard) {
    ASSERT_TRUE(Audio::OpenLoopback());
    source->clip = Assets::Load<AudioClip>("music/island");
    source->loop = true;
    EXPECT_GE(source->clip->Length(), 60);

    source->Play();
    EXPECT_LT(Listen(1).left, silence);

    // The synthesis takes real time, and the clock of these frames none.
    const auto isHeard = [this] { return Listen(1).left > 0.02f; };
    EXPECT_TRUE(
        AwaitRealTime(isHeard, std::chrono::seconds(60), {}, std::chrono::milliseconds(20)));
}

TEST_F(AudioTest, EveryAuthoredSoundIsSoftAndHasNoClickAtItsEnds) {
    constexpr std::string_view folder = "sounds/";
    for (const std::string& file : Content::List("sounds")) {
        for (const std::string& path : AssetStore::PathsIn(file)) {
            const Ref<AudioClip> clip = Assets::Load<AudioClip>(path.substr(folder.size()));
            const std::vector<float> samples = Synthesise(clip->GetScore());

            const auto isSoft = [](float sample) { return std::abs(sample) <= 0.51f; };
            EXPECT_TRUE(std::ranges::all_of(samples, isSoft)) << path;
            EXPECT_GT(std::ranges::max(samples), 0.03f) << path;
            // Each channel's last sample meets its first, as a loop goes round.
            const auto channels = static_cast<std::size_t>(clip->GetScore().ChannelCount());
            for (std::size_t channel = 0; channel < channels; ++channel) {
                EXPECT_NEAR(samples[samples.size() - channels + channel], samples[channel], 0.02f)
                    << path;
            }
        }
    }
}

TEST_F(AudioTest, NoInterfaceSoundIsLouderThanABuildingsFanfare) {
    double quietestFanfare = 0;
    for (const std::string_view material : {"wood", "brick", "metal"}) {
        const Ref<AudioClip> fanfare =
            Assets::Load<AudioClip>(std::string("world/finish_build_") + std::string(material));
        const double loudness = LoudestMomentOf(Synthesise(fanfare->GetScore()));
        quietestFanfare = quietestFanfare == 0 ? loudness : std::min(quietestFanfare, loudness);
    }

    constexpr std::string_view folder = "sounds/";
    for (const std::string& path : AssetStore::PathsIn("sounds/ui.yaml")) {
        const Ref<AudioClip> clip = Assets::Load<AudioClip>(path.substr(folder.size()));
        EXPECT_LE(LoudestMomentOf(Synthesise(clip->GetScore())), quietestFanfare) << path;
    }
}

TEST_F(AudioTest, EveryItemSoundRingsOutWithinAThirdOfASecond) {
    // An item sounds only once a third of its clip has passed since the last, and a run of them
    // comes a few frames apart: a longer clip would thin a payment to a ding or two.
    constexpr std::string_view folder = "sounds/";
    for (const std::string& path : AssetStore::PathsIn("sounds/items.yaml")) {
        const Ref<AudioClip> clip = Assets::Load<AudioClip>(path.substr(folder.size()));
        EXPECT_LE(clip->Length(), 0.35f) << path;
    }
}

TEST_F(AudioTest, HapticsObeyTheirSwitch) {
    std::vector<HapticStrength> felt;
    Haptics::OnImpulse().Add(this, [&](HapticStrength strength) { felt.push_back(strength); });
    Haptics::Impulse(HapticStrength::Heavy);
    Haptics::SetEnabled(false);
    Haptics::Impulse(HapticStrength::Light);
    EXPECT_EQ(felt, std::vector{HapticStrength::Heavy});
}

} // namespace
} // namespace engine
