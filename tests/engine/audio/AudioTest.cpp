#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Notation.h"
#include "engine/audio/Synthesiser.h"
#include "engine/base/AwaitRealTime.h"
#include "engine/loading/AssetStore.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/Content.h"
#include "mixcheck/Loudness.h"
#include "support/AppTest.h"

#include <array>
#include <chrono>
#include <functional>
#include <thread>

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

    /// The left channel of so many frames.
    std::vector<float> Record(int frames) {
        std::vector<float> left;
        std::vector<float> samples(2 * Audio::sampleRate / 60);
        for (int frame = 0; frame < frames; ++frame) {
            Step();
            Audio::RenderLoopback(samples);
            for (std::size_t index = 0; index < samples.size(); index += 2) {
                left.push_back(samples[index]);
            }
        }
        return left;
    }

    /// Three frames, in which a long clip may still be synthesised, and half a second more once
    /// every clip is ready.
    std::vector<float> RecordAcrossSynthesis() {
        std::vector<float> heard = Record(3);
        Audio::AwaitSynthesis();
        const std::vector<float> rest = Record(30);
        heard.insert(heard.end(), rest.begin(), rest.end());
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

/// A filter of the second order from the cookbook: a high or a low pass at `frequency`.
Biquad Pass(bool isHigh, double frequency) {
    const double omega = 2 * pi * frequency / Audio::sampleRate;
    const double alpha = std::sin(omega) / std::sqrt(2.0);
    const double cosine = std::cos(omega);
    const double a0 = 1 + alpha;
    const double edge = isHigh ? (1 + cosine) / 2 : (1 - cosine) / 2;
    return Biquad{{edge / a0, (isHigh ? -2 : 2) * edge / a0, edge / a0},
                  {-2 * cosine / a0, (1 - alpha) / a0}};
}

/// The share of a mono clip's energy from 2 to 5 kHz, where a phone's speaker is harshest, when
/// it is played `semitones` up.
double HarshShareOf(const std::vector<float>& samples, float semitones) {
    const double lowest = 2000 / SemitoneRatio(semitones);
    const double highest = 5000 / SemitoneRatio(semitones);
    std::array<Biquad, 4> band{Pass(true, lowest), Pass(true, lowest), Pass(false, highest),
                               Pass(false, highest)};
    double inBand = 0;
    double all = 0;
    for (const float sample : samples) {
        double filtered = sample;
        for (Biquad& section : band) {
            filtered = section(filtered);
        }
        inBand += filtered * filtered;
        all += static_cast<double>(sample) * sample;
    }
    return inBand / all;
}

/// The loudest 400 ms of a mono clip in LUFS, as the mix check's meter reads it in one channel.
double LoudestMomentOf(const std::vector<float>& samples) {
    mixcheck::Recording recording{.rate = Audio::sampleRate, .left = samples};
    // Silence after it, so that the last windows hold all of it.
    recording.left.resize(samples.size() + Audio::sampleRate / 2, 0.0f);
    recording.right.assign(recording.left.size(), 0.0f);
    return std::ranges::max(mixcheck::MomentarySeries(recording));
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
    constexpr float minusOneDecibel = 0.891f;
    EXPECT_LT(loudest, minusOneDecibel);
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

/// How strong a frequency is in the samples, as the amplitude of a sine.
float AmplitudeAt(const std::vector<float>& samples, float frequency) {
    double real = 0;
    double imaginary = 0;
    for (std::size_t index = 0; index < samples.size(); ++index) {
        const double angle = 2 * pi * frequency * static_cast<double>(index) / Audio::sampleRate;
        real += samples[index] * std::cos(angle);
        imaginary += samples[index] * std::sin(angle);
    }
    return static_cast<float>(2 * std::hypot(real, imaginary) /
                              static_cast<double>(samples.size()));
}

/// The largest step from one sample to the next.
float SteepestStep(const std::vector<float>& samples) {
    float steepest = 0;
    for (std::size_t index = 1; index < samples.size(); ++index) {
        steepest = std::max(steepest, std::abs(samples[index] - samples[index - 1]));
    }
    return steepest;
}

TEST_F(AudioTest, AOneShotOverLoudLoopsStartsAtOnceAtItsOwnLevel) {
    Provide("sounds/high.yaml", R"(
step: 1
peak: 0.5
parts: [{instrument: {partials: [[1, 1, 1]], release: 0}, notes: A6}]
)");
    ASSERT_TRUE(Audio::OpenLoopback());
    source->loop = true;
    source->Play();
    Listen(10);

    // The loop and the one-shot are written equally loud, and together pass the ceiling: the
    // whole mix is turned down, and the two keep their levels to each other.
    Audio::PlayAt(Assets::Load<AudioClip>("high"), {});
    const std::vector<float> start = Record(1);
    EXPECT_GT(AmplitudeAt({start.end() - 200, start.end()}, 1760), 0.1f) << "it started late";
    Record(4);
    const std::vector<float> heard = Record(20);
    const float loop = AmplitudeAt(heard, 440);
    const float oneShot = AmplitudeAt(heard, 1760);
    EXPECT_GT(loop, 0.2f);
    EXPECT_NEAR(20 * std::log10(oneShot / loop), 0, 1);
    EXPECT_LT(std::ranges::max(heard, {}, [](float sample) { return std::abs(sample); }), 0.891f);
}

/// The left channel of so many frames, rendered in blocks as small as a device may ask for.
std::vector<float> RenderLeft(int frames) {
    constexpr int block = 64;
    std::vector<float> left;
    std::vector<float> samples(2 * block);
    for (int done = 0; done < frames; done += block) {
        Audio::RenderLoopback(samples);
        for (std::size_t index = 0; index < samples.size(); index += 2) {
            left.push_back(samples[index]);
        }
    }
    return left;
}

TEST_F(AudioTest, PausingAndResumingFadeWithoutAClick) {
    // The whole mix is paused as the game goes to the background or under an advert; the pause
    // screen pauses the music's own source.
    struct Case {
        std::string_view name;
        std::function<void(AudioSource&, bool)> pause;
    };
    const std::array cases{
        Case{"the whole mix", [](AudioSource&, bool paused) { Audio::SetPaused(paused); }},
        Case{"one source",
             [](AudioSource& speaker, bool paused) {
                 if (paused) {
                     speaker.Pause();
                 } else {
                     speaker.Play();
                 }
             }},
    };
    Provide("sounds/low.yaml", R"(
step: 1
peak: 0.5
parts: [{instrument: {partials: [[1, 1, 1]], release: 0}, notes: A2}]
)");
    ASSERT_TRUE(Audio::OpenLoopback());
    source->clip = Assets::Load<AudioClip>("low");
    source->loop = true;
    source->Play();
    Listen(10);
    const std::vector<float> playing = Record(10);
    const float level = AmplitudeAt(playing, 110);
    ASSERT_GT(level, 0.2f);
    // A sine of 110 Hz moves this far between samples at the most; a cut moves much further.
    const float steepestOfTheTone = SteepestStep(playing);

    for (const Case& pausing : cases) {
        // At every moment of the tone's wave, and of the device's blocks.
        for (const int moment : {0, 37, 101, 150, 222, 333}) {
            SCOPED_TRACE(testing::Message() << pausing.name << " at " << moment);
            std::vector<float> heard = RenderLeft(1000 + moment);
            pausing.pause(*source, true);
            const std::vector<float> paused = RenderLeft(2000);
            heard.insert(heard.end(), paused.begin(), paused.end());
            EXPECT_LT(SteepestStep(heard), steepestOfTheTone * 1.2f) << "pausing clicked";
            EXPECT_LT(AmplitudeAt({paused.end() - 1000, paused.end()}, 110), silence);

            pausing.pause(*source, false);
            const std::vector<float> resumed = RenderLeft(2000 + moment);
            heard.insert(heard.end(), resumed.begin(), resumed.end());
            EXPECT_LT(SteepestStep(heard), steepestOfTheTone * 1.2f) << "resuming clicked";
            EXPECT_NEAR(AmplitudeAt({resumed.end() - 1000, resumed.end()}, 110), level,
                        level * 0.05f);
        }
    }
}

TEST_F(AudioTest, AClipThatJoinsOnceSynthesisedIsHeardWhereItsClockSays) {
    // A note half a second in: in a clip short enough to be synthesised as it starts, and in one
    // long enough to be synthesised in the background, which joins at the next frame.
    for (const auto& [name, notes] :
         {std::pair{"at_once", ". A5"}, std::pair{"late", ". A5 - - - -"}}) {
        Provide(fmt::format("sounds/{}.yaml", name),
                fmt::format("step: 0.5\npeak: 0.5\nparts: [{{instrument: {{partials: [[1, 1, 1]], "
                            "release: 0}}, notes: {}}}]\n",
                            notes));
    }
    ASSERT_TRUE(Audio::OpenLoopback());
    const auto secondsToTheNote = [this](std::string_view clip) {
        Audio::PlayAt(Assets::Load<AudioClip>(clip), {});
        Audio::AwaitSynthesis();
        const std::vector<float> heard = Record(45);
        Record(60); // until it has rung out
        const auto note =
            std::ranges::find_if(heard, [](float sample) { return std::abs(sample) > 0.05f; });
        return static_cast<double>(note - heard.begin()) / Audio::sampleRate;
    };
    const double atOnce = secondsToTheNote("at_once");
    EXPECT_NEAR(atOnce, 0.5, 0.01);
    EXPECT_NEAR(secondsToTheNote("late"), atOnce, 0.001);
}

/// A clip with a great deal of notes, so that it is synthesised in the background: a blip of 30 ms
/// at its start, which a clip that joins a frame or more in loses, and then a long, quiet note.
constexpr std::string_view longClip = R"(
step: 0.03
peak: 0.3
parts:
  - {instrument: {partials: [[1, 1, 0]], attack: 0.001, release: 0}, notes: A5}
  - instrument: {partials: [[1, 1, 0], [2, 0.5, 0], [3, 0.3, 0]], release: 0}
    notes: C5
    step: 4
    at: [0.1]
    volume: 0.1
)";

constexpr float heardThreshold = 0.05f;

/// Where the first sample that is heard lies.
std::size_t OnsetOf(const std::vector<float>& samples) {
    const auto onset = std::ranges::find_if(
        samples, [](float sample) { return std::abs(sample) > heardThreshold; });
    return static_cast<std::size_t>(onset - samples.begin());
}

/// In decibels, of the 30 ms from the onset: the blip, whole.
double StartLevelOf(const std::vector<float>& samples) {
    const std::size_t onset = OnsetOf(samples);
    const std::size_t end = std::min(samples.size(), onset + Audio::sampleRate * 3 / 100);
    double energy = 0;
    for (std::size_t index = onset; index < end; ++index) {
        energy += static_cast<double>(samples[index]) * samples[index];
    }
    return 10 * std::log10(energy / static_cast<double>(end - onset) + 1e-12);
}

TEST_F(AudioTest, ALongClipsFirstPlayStartsWholeAtItsOwnLevel) {
    // The time that a scene's loading gives the synthesis, or none: as the clip is loaded, it is
    // played at once, in the same frame.
    struct Case {
        std::string_view name;
        bool opensAfterLoading;
        bool givesLoadingTime;
    };
    const std::array cases{
        Case{"loaded with the output open", false, true},
        Case{"loaded before the output opened", true, true},
        Case{"played as it is loaded", false, false},
    };
    for (const Case& playing : cases) {
        SCOPED_TRACE(playing.name);
        const std::string name = fmt::format("long_{}", &playing - cases.data());
        Provide(fmt::format("sounds/{}.yaml", name), std::string(longClip));
        if (!playing.opensAfterLoading) {
            ASSERT_TRUE(Audio::OpenLoopback());
        }
        const Ref<AudioClip> clip = Assets::Load<AudioClip>(name);
        if (playing.opensAfterLoading) {
            ASSERT_TRUE(Audio::OpenLoopback());
        }
        if (playing.givesLoadingTime) {
            Audio::AwaitSynthesis();
        }

        Audio::PlayAt(clip, {});
        const std::vector<float> first = RecordAcrossSynthesis();
        Record(240); // until it has rung out

        Audio::PlayAt(clip, {});
        const std::vector<float> again = Record(30);
        ASSERT_LT(OnsetOf(again), again.size());
        Record(240);
        // A machine too busy to make it in time drops it, and then none of it is heard.
        if (!playing.givesLoadingTime && Logged(fmt::format("Dropped sounds/{}", name))) {
            EXPECT_EQ(OnsetOf(first), first.size()) << "it was heard though dropped";
            continue;
        }
        EXPECT_NEAR(StartLevelOf(first), StartLevelOf(again), 1) << "it did not start whole";
        if (playing.givesLoadingTime) {
            EXPECT_EQ(OnsetOf(first), OnsetOf(again)) << "it started late";
        } else {
            EXPECT_LT(OnsetOf(first), Audio::sampleRate * 15 / 100) << "it started too late";
        }
    }
}

TEST_F(AudioTest, ALoopPlayedAsItIsLoadedJoinsWhereItsClockStands) {
    // Three frames of synthesis at the least: by then the loop's blip has passed, and it joins on
    // its long note, as the music does.
    Provide("sounds/long_loop.yaml", std::string(longClip) + "loop: true\n");
    ASSERT_TRUE(Audio::OpenLoopback());
    source->clip = Assets::Load<AudioClip>("long_loop");
    source->loop = true;
    source->Play();
    const std::vector<float> heard = RecordAcrossSynthesis();
    source->Stop();
    Record(30);

    Audio::PlayAt(source->clip, {});
    const std::vector<float> whole = Record(30);
    ASSERT_LT(OnsetOf(heard), heard.size());
    EXPECT_LT(StartLevelOf(heard), StartLevelOf(whole) - 6) << "it started again from the top";
}

TEST_F(AudioTest, AOneShotThatIsNotSynthesisedSoonIsDroppedAndLogged) {
    // The music takes far longer to synthesise than a one-shot may wait.
    ASSERT_TRUE(Audio::OpenLoopback());
    Audio::PlayAt(Assets::Load<AudioClip>("music/island"), {});
    Audio::AwaitSynthesis();
    EXPECT_LT(Listen(30).left, silence);
    EXPECT_TRUE(Logged("Dropped sounds/music/island"));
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

TEST_F(AudioTest, ClosingTheOutputGivesUpTheClipBeingSynthesised) {
    // The music takes the longest to synthesise: a player who quits as a stage comes in must not
    // wait for it. Timed in the background, as busy as the machine is now.
    Assets::Load<AudioClip>("music/island");
    ASSERT_TRUE(Audio::OpenLoopback());
    auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(Audio::AwaitSynthesis());
    const auto whole = std::chrono::steady_clock::now() - start;

    ASSERT_TRUE(Audio::OpenLoopback());      // in place of the first, and making the music again
    std::this_thread::sleep_for(whole / 10); // the short clips first, then well into the music
    ASSERT_FALSE(Audio::IsSynthesised());
    start = std::chrono::steady_clock::now();
    ASSERT_TRUE(Audio::OpenLoopback());
    // Waiting for the rest of the music would take most of `whole`.
    EXPECT_LT(std::chrono::steady_clock::now() - start, whole / 2);
}

TEST(SynthesiserTest, GivesNothingOnceAskedToStop) {
    std::stop_source stop;
    stop.request_stop();
    const Score score{.timbres = {Timbre{}}, .notes = {{.held = 1, .frequency = 440}}, .length = 1};
    EXPECT_FALSE(Synthesise(score).empty());
    EXPECT_TRUE(Synthesise(score, stop.get_token()).empty());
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

TEST_F(AudioTest, NoItemSoundIsHarshOnAPhonesSpeakerAtAnyRungOfItsClimb) {
    constexpr std::string_view folder = "sounds/";
    for (const std::string& path : AssetStore::PathsIn("sounds/items.yaml")) {
        const Ref<AudioClip> clip = Assets::Load<AudioClip>(path.substr(folder.size()));
        const std::vector<float> samples = Synthesise(clip->GetScore());
        for (const float rung : clip->ladder.empty() ? std::vector<float>{0} : clip->ladder) {
            EXPECT_LE(HarshShareOf(samples, rung), 0.5) << path << " up " << rung;
        }
    }
}

TEST_F(AudioTest, EverySoundOfPlayIsLoudEnoughToStandOverTheMusic) {
    // The loudest 400 ms of each, which the game plays at full volume. The mix raises a clip by
    // some 6.5 LU, so that at these an item stands 4 LU or more over the music's loudest moments,
    // near -15.5 LUFS, and an event over all but those. scripts/mix-check.sh hears them in play.
    struct Kind {
        std::string_view file;
        std::vector<std::string_view> clips; ///< All in the file when none are named.
        double leastLufs;
    };
    const std::vector<Kind> kinds{
        {"items", {}, -18},
        {"events",
         {"water_0", "water_1", "kick_raccoon", "buff_bike", "buff_speed", "buff_exp",
          "buff_capacity"},
         -19.5},
        {"world",
         {"finish_build_wood", "finish_build_brick", "finish_build_metal", "train_entered",
          "train_arrived", "train_away"},
         -20},
    };
    constexpr std::string_view folder = "sounds/";
    for (const Kind& kind : kinds) {
        const std::string file = std::string(folder) + std::string(kind.file) + ".yaml";
        for (const std::string& path : AssetStore::PathsIn(file)) {
            const std::string name = path.substr(path.rfind('/') + 1);
            if (!kind.clips.empty() && std::ranges::find(kind.clips, name) == kind.clips.end()) {
                continue;
            }
            const Ref<AudioClip> clip = Assets::Load<AudioClip>(path.substr(folder.size()));
            EXPECT_GE(LoudestMomentOf(Synthesise(clip->GetScore())), kind.leastLufs) << path;
        }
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
