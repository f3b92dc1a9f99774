#include "mixcheck/Alignment.h"
#include "mixcheck/Loudness.h"
#include "mixcheck/Standout.h"
#include "mixcheck/StartLevel.h"
#include "mixcheck/Verdict.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>

namespace mixcheck {
namespace {

constexpr int rate = 44100;
constexpr double seconds = 12;
constexpr double pi = std::numbers::pi;

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

double Sine(double frequency, int frame) {
    return std::sin(2 * pi * frequency * frame / rate);
}

/// A bed of music, a little wider on the right than on the left, at about -23 LUFS.
Recording Music() {
    Recording music;
    for (int frame = 0; frame < static_cast<int>(seconds * rate); ++frame) {
        const double middle = 0.07 * Sine(440, frame);
        music.left.push_back(static_cast<float>(middle + 0.02 * Sine(660, frame)));
        music.right.push_back(static_cast<float>(middle + 0.02 * Sine(880, frame)));
    }
    return music;
}

/// Adds a 1 kHz tone of 0.3 s to both sides, rising and falling smoothly.
void AddTone(Recording& recording, double at, double amplitude, double frequency = 1000) {
    const int first = static_cast<int>(at * rate);
    const int length = static_cast<int>(0.3 * rate);
    for (int frame = 0; frame < length; ++frame) {
        const double envelope = std::sin(pi * frame / length);
        const auto sample = static_cast<float>(amplitude * envelope * Sine(frequency, frame));
        recording.left[static_cast<std::size_t>(first + frame)] += sample;
        recording.right[static_cast<std::size_t>(first + frame)] += sample;
    }
}

/// Adds a steady low tone from `from` to the end, as a loop that rings in the world.
void AddLoop(Recording& recording, double from, double amplitude) {
    for (auto frame = static_cast<std::size_t>(from * rate); frame < recording.left.size();
         ++frame) {
        const auto crackle = static_cast<float>(amplitude * Sine(300, static_cast<int>(frame)));
        recording.left[frame] += crackle;
        recording.right[frame] += crackle;
    }
}

SoundLog Log(const std::string& lines) {
    std::istringstream stream("0.000 0.45 sounds/music/island\n" + lines);
    return ReadSoundLog(stream);
}

/// The mix of a take: the music, with a stretch marked from half a second on.
struct Fixture {
    Take take{.mix = Music(), .music = Music(), .musicLog = Log("")};
    std::string lines = "0.500 mark test\n";

    void Play(double at, const std::string& path, double amplitude, double gain = 1) {
        if (amplitude > 0) {
            AddTone(take.mix, at, amplitude);
        }
        lines += fmt::format("{:.3f} {:.2f} {} 0.300\n", at, gain, path);
    }

    Verdict Judged() {
        take.mixLog = Log(lines);
        return Judge(take);
    }

    Hearings Heard() {
        take.mixLog = Log(lines);
        const std::vector<double> mix = MomentarySeries(take.mix);
        const std::vector<double> music = MomentarySeries(take.music);
        const LoopPower loops(mix, music, take.mixLog, BedWindows(mix, take.mixLog), 0);
        return HearEachSound(take.mixLog, mix, music, loops, 0, 0, seconds);
    }
};

/// What the judging of starts hears in a fixture's take, lined up as it is made.
struct Listened {
    explicit Listened(Fixture& fixture)
        : log((fixture.take.mixLog = Log(fixture.lines))),
          mixSeries(MomentarySeries(fixture.take.mix)),
          musicSeries(MomentarySeries(fixture.take.music)),
          mix(fixture.take.mix),
          music(fixture.take.music),
          loops(mixSeries, musicSeries, log, BedWindows(mixSeries, log), 0) {}

    operator Listening() const {
        return {.log = log, .mix = mix, .music = music, .loops = loops, .shift = 0};
    }

    const SoundLog& log;
    std::vector<double> mixSeries;
    std::vector<double> musicSeries;
    PowerMeter mix;
    PowerMeter music;
    LoopPower loops;
};

/// The amplitude of a 1 kHz tone that stands so many LU over the music of `Music()`.
double AmplitudeOver(double lu) {
    Recording alone = Music();
    for (float& sample : alone.left) {
        sample = 0;
    }
    alone.right = alone.left;
    AddTone(alone, 1, 0.1);
    const std::vector<double> tone = MomentarySeries(alone);
    const double toneLoudest = *std::ranges::max_element(tone);
    const double music = MomentarySeries(Music())[50];
    return 0.1 * std::pow(10.0, (music + lu - toneLoudest) / 20);
}

TEST(MixCheckTest, TheMeterReadsAToneAsAMeterOfLoudnessDoes) {
    struct Case {
        float left;
        float right;
        double lufs;
    };
    // A 1 kHz sine at full scale in one channel reads -3 LUFS.
    for (const Case& test : {Case{1, 0, -3.0}, Case{0.1f, 0.1f, -20.0}, Case{0.5f, 0.5f, -6.0}}) {
        Recording tone;
        for (int frame = 0; frame < 5 * rate; ++frame) {
            tone.left.push_back(test.left * static_cast<float>(Sine(997, frame)));
            tone.right.push_back(test.right * static_cast<float>(Sine(997, frame)));
        }
        EXPECT_NEAR(IntegratedLoudness(tone, 0, 5), test.lufs, 0.15) << test.left;
        EXPECT_NEAR(MomentarySeries(tone)[20], test.lufs, 0.15) << test.left;
    }
}

TEST(MixCheckTest, APickupIsHeardAtTheLevelItStandsOverTheMusic) {
    Fixture fixture;
    for (const double lu : {2.0, 6.0, 10.0}) {
        fixture.Play(2 + 3 * lu / 4, "sounds/items/wood_take", AmplitudeOver(lu));
    }
    const Hearings hearings = fixture.Heard();
    ASSERT_EQ(hearings.heard.size(), 3u);
    EXPECT_NEAR(hearings.heard[0].standout, 2, 0.5);
    EXPECT_NEAR(hearings.heard[1].standout, 6, 0.5);
    EXPECT_NEAR(hearings.heard[2].standout, 10, 0.5);

    const Verdict verdict = fixture.Judged();
    EXPECT_THAT(verdict.faults,
                Contains(HasSubstr("sounds/items/wood_take is 2.0 LU over the music at 3.5 s")));
}

TEST(MixCheckTest, OnlySoundsAsNearAsThePlayersOwnMustStandOverTheMusic) {
    // The player's own are heard at 0.7 of the gain or more; somebody else's, further off, fade.
    struct Case {
        double gain;
        bool isJudged;
    };
    for (const Case& near : {Case{1.0, true}, Case{0.7, true}, Case{0.6, false}}) {
        SCOPED_TRACE(near.gain);
        Fixture fixture;
        fixture.Play(3, "sounds/items/money_take", AmplitudeOver(2), near.gain);
        EXPECT_EQ(fixture.Heard().heard.size(), near.isJudged ? 1u : 0u);
        EXPECT_EQ(fixture.Judged().faults.empty(), !near.isJudged);
    }
}

TEST(MixCheckTest, ASoundThatIsLoggedButNotHeardFails) {
    Fixture fixture;
    fixture.Play(3, "sounds/items/money_give", AmplitudeOver(8));
    fixture.Play(7, "sounds/items/money_give", 0);
    EXPECT_THAT(fixture.Judged().faults,
                Contains(HasSubstr("sounds/items/money_give is -20.0 LU over the music at 7.0")));
}

TEST(MixCheckTest, APeakAtFullScaleOrBetweenSamplesOverTheCeilingFails) {
    Fixture clipped;
    clipped.take.mix.left[3 * rate] = 1;
    EXPECT_THAT(clipped.Judged().faults, Contains("samples reach full scale"));

    // Its samples stay at 0.67, under -3 dBFS; the wave between them reaches -0.5 dBTP.
    Fixture between;
    for (int frame = 0; frame < rate; ++frame) {
        between.take.mix.left[static_cast<std::size_t>(4 * rate + frame)] =
            static_cast<float>(0.95 * std::sin(pi / 2 * frame + pi / 4));
    }
    const Verdict verdict = between.Judged();
    EXPECT_THAT(verdict.faults, Contains("the true peak is over -1 dBTP"));
    EXPECT_THAT(verdict.faults, Not(Contains("samples reach full scale")));

    Fixture clean;
    EXPECT_THAT(clean.Judged().faults, IsEmpty());
}

TEST(MixCheckTest, AFanfareIsNotCreditedWithAnInterfaceSoundOverItAndKeepsItsLevel) {
    Fixture crowded;
    crowded.Play(3, "sounds/world/finish_build_wood", AmplitudeOver(1));
    crowded.Play(3.1, "sounds/ui/click", AmplitudeOver(12));
    const Hearings hearings = crowded.Heard();
    EXPECT_THAT(hearings.heard, IsEmpty()) << "judged with the click in it";
    EXPECT_EQ(hearings.crowded.at("sounds/world/finish_build_wood"), 1);

    // Two fanfares at full gain, the second turned down 4 dB as it started.
    Fixture turnedDown;
    turnedDown.Play(3, "sounds/world/finish_build_wood", AmplitudeOver(12));
    turnedDown.Play(8, "sounds/world/finish_build_wood", AmplitudeOver(8));
    EXPECT_THAT(turnedDown.Judged().faults,
                Contains(HasSubstr("finish_build_wood starts at levels 4.0 dB apart")));

    // Further off, at 0.7 of the gain, it is 3 dB quieter and still at its own level.
    Fixture further;
    further.Play(3, "sounds/world/finish_build_wood", AmplitudeOver(12));
    further.Play(8, "sounds/world/finish_build_wood", AmplitudeOver(12) * 0.7, 0.7);
    EXPECT_THAT(further.Judged().faults, IsEmpty());
}

TEST(MixCheckTest, StepsMustStayUnderTheMusic) {
    Fixture loud;
    loud.Play(3, "sounds/steps/step_1", AmplitudeOver(3));
    EXPECT_THAT(loud.Judged().faults, Contains(HasSubstr("sounds/steps/step_1 is over the music")));

    Fixture soft;
    soft.Play(3, "sounds/steps/step_1", AmplitudeOver(-6));
    EXPECT_THAT(soft.Judged().faults, IsEmpty());

    // Beside a fire, what the fire adds is not the step's.
    Fixture byAFire;
    byAFire.lines += "1.000 1.00 sounds/events/fire 4.000 loop\n";
    AddLoop(byAFire.take.mix, 1, 0.1);
    byAFire.Play(5, "sounds/steps/step_1", AmplitudeOver(-6));
    EXPECT_THAT(byAFire.Judged().faults, IsEmpty());
}

TEST(MixCheckTest, EachStretchIsHeldToItsLoudnessAndRequiredSoundsToBeingHeard) {
    // The music alone is at about -23 LUFS: too quiet for a bed, let alone play.
    Fixture fixture;
    fixture.lines = "0.500 mark bed\n6.000 mark play\n";
    fixture.take.required = {"sounds/items/money_take"};
    const Verdict verdict = fixture.Judged();
    EXPECT_THAT(verdict.faults, Contains(HasSubstr("bed (the music and the world's loops")));
    EXPECT_THAT(verdict.faults, Not(Contains(HasSubstr("play (nonstop"))));
    EXPECT_THAT(verdict.faults, Contains("no sounds/items/money_take was heard on its own over "
                                         "the music"));
}

TEST(MixCheckTest, RecordingsOfDifferentMusicDoNotLineUp) {
    Fixture fixture;
    for (float& sample : fixture.take.music.left) {
        sample *= 0.3f;
    }
    EXPECT_THAT(fixture.Judged().faults,
                Contains("the two recordings do not line up where only the music plays"));
}

TEST(MixCheckTest, ALoopIsKnownByWhatTheLogSaysOfItsClipNotByItsName) {
    // Lit out of earshot, then heard to the end as the listener comes near it.
    struct Case {
        std::string flag;
        bool linesUp;
    };
    for (const Case& test : {Case{" 4.000 loop", true}, Case{" 4.000", false}}) {
        SCOPED_TRACE(test.flag);
        Fixture fixture;
        fixture.lines += "3.000 0.00 sounds/events/rain" + test.flag + "\n";
        AddLoop(fixture.take.mix, 3.5, 0.08);
        EXPECT_EQ(fixture.Judged().faults.empty(), test.linesUp)
            << testing::PrintToString(fixture.Judged().faults);
    }
}

TEST(MixCheckTest, TheRecordingsLineUpOverTheWholeBedWithALoopRingingInIt) {
    Fixture fixture;
    fixture.lines += "1.000 1.00 sounds/events/fire 4.000 loop\n";
    AddLoop(fixture.take.mix, 1, 0.05);
    fixture.take.mixLog = Log(fixture.lines);
    const std::optional<Alignment> alignment =
        Align(MomentarySeries(fixture.take.mix), fixture.take.mixLog,
              MomentarySeries(fixture.take.music), fixture.take.musicLog);
    ASSERT_TRUE(alignment.has_value());
    EXPECT_GT(alignment->overSeconds, seconds - 1.5);
    EXPECT_LT(alignment->apart, 0.2);

    // Music that swells where the other does not, loop or none, does not line up with it.
    for (std::size_t frame = 0; frame < fixture.take.music.left.size(); ++frame) {
        const auto swell = static_cast<float>(1 + 0.6 * Sine(0.7, static_cast<int>(frame)));
        fixture.take.music.left[frame] *= swell;
        fixture.take.music.right[frame] *= swell;
    }
    EXPECT_FALSE(Align(MomentarySeries(fixture.take.mix), fixture.take.mixLog,
                       MomentarySeries(fixture.take.music), fixture.take.musicLog));
}

/// A fanfare of 0.3 s at its own level, played alone at full gain at 1 s, as the clips are
/// recorded to know their own levels by.
OwnLevels FanfareAlone(double amplitude) {
    Recording alone = Music();
    std::ranges::fill(alone.left, 0.0f);
    alone.right = alone.left;
    AddTone(alone, 1, amplitude);
    std::istringstream log("1.000 1.00 sounds/world/finish_build_wood 0.300\n");
    return ReadOwnLevels(alone, ReadSoundLog(log));
}

TEST(MixCheckTest, AFanfareMustStartAtItsOwnLevelOverTheMusicAndTheLoops) {
    const double amplitude = AmplitudeOver(8);
    struct Case {
        std::string is;
        double heard; ///< Of its own amplitude.
        double gain;
        std::string fault;
    };
    for (const Case& test : {
             Case{"at its own level", 1, 1, ""},
             Case{"further off, at 0.7 of the gain and of the amplitude", 0.7, 0.7, ""},
             Case{"turned down by 3 dB as it started", 0.708, 1, "starts -3.0 dB"},
             Case{"turned down by 1.5 dB", 0.841, 1, "starts -1.5 dB"},
             Case{"louder by 2 dB", 1.259, 1, "starts +2.0 dB"},
             Case{"not heard at all", 0, 1, "starts -"},
         }) {
        SCOPED_TRACE(test.is);
        Fixture fixture;
        fixture.take.own = FanfareAlone(amplitude);
        fixture.lines += "2.000 1.00 sounds/events/fire 4.000 loop\n";
        AddLoop(fixture.take.mix, 2, 0.04);
        fixture.Play(5, "sounds/world/finish_build_wood", amplitude * test.heard, test.gain);
        const Verdict verdict = fixture.Judged();
        if (test.fault.empty()) {
            EXPECT_THAT(verdict.faults, IsEmpty());
            EXPECT_THAT(verdict.report, Contains(HasSubstr("1 started alone;")));
        } else {
            EXPECT_THAT(verdict.faults, Contains(HasSubstr("finish_build_wood " + test.fault)));
        }
    }
}

TEST(MixCheckTest, AStartBesideALoopIsJudgedOnlyWhereTheBedTellsHowLoudTheLoopIs) {
    // A fanfare turned down by 3 dB beside a loud loop, which would make up for it if it were
    // counted as the fanfare's. Far-off sounds before and after it can leave no window of the bed
    // near it to measure the loop by.
    const double amplitude = AmplitudeOver(8);
    struct Case {
        std::string is;
        std::string others;
        std::string fault;
    };
    for (const Case& test : {
             Case{"with the bed heard around it", "", "finish_build_wood starts -"},
             Case{"with no bed near it",
                  "1.500 0.50 sounds/events/water_0 3.450\n"
                  "5.350 0.50 sounds/events/water_0 3.500\n",
                  "no sounds/world/finish_build_wood was judged at its start"},
         }) {
        SCOPED_TRACE(test.is);
        Fixture fixture;
        fixture.take.own = FanfareAlone(amplitude);
        fixture.take.requiredStarts = {"sounds/world/finish_build_wood"};
        fixture.lines += "1.000 1.00 sounds/events/fire 4.000 loop\n" + test.others;
        AddLoop(fixture.take.mix, 1, 0.6 * amplitude);
        fixture.Play(5, "sounds/world/finish_build_wood", 0.708 * amplitude);
        EXPECT_THAT(fixture.Judged().faults, Contains(HasSubstr(test.fault)));
    }
}

TEST(MixCheckTest, AStartIsJudgedWhereNoOtherSoundRingsOverItAndNotAtAll) {
    const double amplitude = AmplitudeOver(8);
    // The last payment comes with the fanfare, and rings for 0.1 s of it.
    Fixture paid;
    paid.take.own = FanfareAlone(amplitude);
    paid.Play(3, "sounds/world/finish_build_wood", amplitude);
    paid.lines += "3.000 1.00 sounds/items/money_give 0.100\n";
    StartsHeard starts = HearStarts(paid.take.own, Listened(paid));
    ASSERT_EQ(starts.heard.size(), 1u);
    EXPECT_NEAR(starts.heard[0].after, 0.1, 1e-9);

    // A click over the whole of it leaves it unjudged, which fails where it must be judged.
    Fixture clicked;
    clicked.take.own = paid.take.own;
    clicked.take.requiredStarts = {"sounds/world/finish_build_wood"};
    clicked.Play(3, "sounds/world/finish_build_wood", amplitude);
    clicked.lines += "2.900 1.00 sounds/ui/click 0.500\n";
    EXPECT_THAT(clicked.Judged().faults,
                Contains("no sounds/world/finish_build_wood was judged at its start"));

    // What rings with it can only add to it: under that, it was turned down as it started.
    struct Case {
        double heard; ///< Of its own amplitude.
        bool fails;
    };
    for (const Case& test : {Case{1, false}, Case{0.708, true}}) {
        SCOPED_TRACE(test.heard);
        Fixture crowded;
        crowded.take.own = paid.take.own;
        crowded.Play(3, "sounds/world/finish_build_wood", amplitude * test.heard);
        crowded.Play(3, "sounds/items/wood_take", 0);
        const Verdict verdict = crowded.Judged();
        EXPECT_EQ(std::ranges::any_of(verdict.faults,
                                      [](const std::string& fault) {
                                          return fault.find("under its own level at 3.0 s, with "
                                                            "others") != std::string::npos;
                                      }),
                  test.fails)
            << testing::PrintToString(verdict.faults);
    }
}

TEST(MixCheckTest, WaveFilesAreReadInFloatOrSixteenBitsAndUnfinished) {
    const auto path = std::filesystem::temp_directory_path() / "mix-check-test.wav";
    const auto write = [&](std::uint16_t code, std::uint16_t bits, std::uint32_t dataSize,
                           const std::string& samples) {
        std::ofstream file(path, std::ios::binary);
        const auto put = [&](auto value) {
            file.write(reinterpret_cast<const char*>(&value), sizeof(value));
        };
        file << "RIFF";
        put(std::uint32_t{0});
        file << "WAVEfmt ";
        put(std::uint32_t{16});
        put(code);
        put(std::uint16_t{2});
        put(std::uint32_t{48000});
        put(std::uint32_t{48000 * 2 * bits / 8u});
        put(static_cast<std::uint16_t>(2 * bits / 8));
        put(bits);
        file << "data";
        put(dataSize);
        file << samples;
    };
    const auto bytes = [](auto... values) {
        std::string text;
        ((text.append(reinterpret_cast<const char*>(&values), sizeof(values))), ...);
        return text;
    };

    write(3, 32, 16, bytes(0.5f, -0.25f, 1.0f, 0.0f));
    Recording floats = ReadWave(path);
    EXPECT_EQ(floats.rate, 48000);
    EXPECT_EQ(floats.left, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(floats.right, (std::vector<float>{-0.25f, 0.0f}));

    // A writer that was stopped early leaves the data's size at 0.
    write(1, 16, 0, bytes(std::int16_t{16384}, std::int16_t{-32768}));
    const Recording shorts = ReadWave(path);
    EXPECT_EQ(shorts.left, (std::vector<float>{0.5f}));
    EXPECT_EQ(shorts.right, (std::vector<float>{-1.0f}));
    std::filesystem::remove(path);
}

} // namespace
} // namespace mixcheck
