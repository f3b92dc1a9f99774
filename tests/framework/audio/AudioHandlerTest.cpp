/*
 * Drives the audio handler through stage changes, saved switches and single sounds, and measures
 * how loud its mix gets. Sounds are counted by a listener that a test adds once its scene has
 * started. The loudness test instead renders the output into a buffer frame by frame, in step with
 * the scene, and keeps the highest peak.
 */
#include "framework/audio/AudioHandler.h"

#include "engine/audio/Audio.h"
#include "engine/base/AwaitRealTime.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Control.h"
#include "framework/user/User.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace Nerith::Core {
namespace {

class AudioHandlerTest : public testing_support::AppTest {
protected:
    static constexpr const char* stage = "- {name: Services, template: core/services}";

    static bool IsMusicPlaying() { return AudioHandler::GetInstance()->musicSource->IsPlaying(); }

    void CountSounds() {
        Audio::OnPlayed().Add(this, [this] { ++played; });
    }

    int played = 0;
};

TEST_F(AudioHandlerTest, PausesWithTheSessionOfEveryStage) {
    Provide("scenes/next.yaml", stage);
    StartScene(stage);
    EXPECT_TRUE(AudioHandler::soundsOn() && AudioHandler::musicOn());
    const Ref<AudioHandler> first = AudioHandler::GetInstance();
    // The loop is started in the first stage and must still obey the pause of the third, so the
    // handler and this channel have to outlive two scene loads.
    const Ref<AudioSource> loop = AudioHandler::PlayClipLoop("fire", 0)->channelSource;

    for (int stageNumber = 1; stageNumber <= 3; ++stageNumber) {
        Step();
        User::GetSession()->PauseGame();
        EXPECT_FALSE(IsMusicPlaying() || loop->IsPlaying()) << stageNumber;
        User::GetSession()->ResumeGame();
        EXPECT_TRUE(IsMusicPlaying() && loop->IsPlaying()) << stageNumber;

        Scenes::Load("next");
        Step(2);
    }
    EXPECT_EQ(AudioHandler::GetInstance(), first);
}

TEST_F(AudioHandlerTest, SwitchesSilenceEverythingAndLast) {
    StartScene(stage);
    AudioHandler::SetSoundsOn(false);
    AudioHandler::SetMusicOn(false);
    EXPECT_FALSE(IsMusicPlaying());
    AudioHandler::SaveAudioSettings();

    // The restart shows that the switches were saved and not just left in memory.
    Restart();
    Step();
    CountSounds();
    AudioHandler::PlayClip("click");
    AudioHandler::PlayClip("chop", 1, Vector3(0));
    EXPECT_EQ(AudioHandler::PlayClipLoop("fire", 0), nullptr);
    User::GetSession()->PauseGame();
    User::GetSession()->ResumeGame();
    EXPECT_EQ(played, 0);
}

TEST_F(AudioHandlerTest, MakesItselfAndPlaysWhatItKnows) {
    Preferences::SetInt("music", 0);
    Preferences::SetString("sounds", "loud");
    StartScene();
    CountSounds();

    AudioHandler::PlayClip("no such sound");
    AudioHandler::PlayClip("click", 1, 1, 7);
    EXPECT_EQ(played, 0);

    AudioHandler::PlayClip("screen transition");
    Control::OnSound()("click");
    AudioHandler::PlayClip(Assets::Load<AudioClip>("items/wood_take"), 1, Vector3(0), {0, 10});
    EXPECT_EQ(played, 3);

    // Three sounds come within the second, at about 0, 0.4 and 0.8, and none in the two seconds
    // after the stop: 3 + 3 = 6.
    AudioHandler::PlayRapid("pop", 0.4f);
    RunFor(1);
    AudioHandler::StopRapidPlay();
    RunFor(2);
    EXPECT_EQ(played, 6);
}

/// The loudest sample of so many frames, and one between each two, interpolated: a true peak meter
/// in little.
float LoudestOf(int frames, std::vector<float>& heard) {
    // One frame of a sixtieth of a second with two interleaved channels, hence the steps of 2
    // between neighbours below.
    std::vector<float> samples(2 * Audio::sampleRate / 60);
    float loudest = 0;
    for (int frame = 0; frame < frames; ++frame) {
        Audio::RenderLoopback(samples);
        heard.insert(heard.end(), samples.begin(), samples.end());
    }
    // The interpolation needs one sample before and two after in the same channel, which sets both
    // bounds. Adding 4 to the index, instead of taking it from the unsigned size, avoids a wrap on
    // a short buffer.
    for (std::size_t index = 2; index + 4 < heard.size(); ++index) {
        // Cubic interpolation halfway to the next sample of the same channel.
        const float between =
            (-heard[index - 2] + 9 * heard[index] + 9 * heard[index + 2] - heard[index + 4]) / 16;
        // The midpoint can rise above its neighbours: 0, 1, 1, 0 gives 18 / 16 = 1.125.
        loudest = std::max({loudest, std::abs(heard[index]), std::abs(between)});
    }
    return loudest;
}

TEST_F(AudioHandlerTest, AFanfareOverTenCoinsOverTheMusicStaysUnderMinusOneDecibel) {
    ASSERT_TRUE(Audio::OpenLoopback());
    StartScene(stage);
    std::vector<float> heard;
    // The music is made in the background, in real time.
    const auto isHeard = [&] { return LoudestOf(1, heard) > 0.02f; };
    ASSERT_TRUE(AwaitRealTime(
        isHeard, std::chrono::seconds(60), [this] { Step(); }, std::chrono::milliseconds(20)))
        << "the music did not start";

    // Ten coins as the player takes them from a cargo, and the last payment raising a building.
    const Ref<AudioClip> coin = Assets::Load<AudioClip>("items/money_take");
    float loudest = 0;
    for (int shot = 0; shot < 10; ++shot) {
        if (shot == 5) {
            AudioHandler::PlayClip("finish_build_wood", 1, Vector3(0));
        }
        AudioHandler::PlayClip(coin, 1, Vector3(0), {0, 10});
        for (int frame = 0; frame < 4; ++frame) {
            Step();
            heard.clear();
            loudest = std::max(loudest, LoudestOf(1, heard));
        }
    }
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        heard.clear();
        loudest = std::max(loudest, LoudestOf(1, heard));
    }

    // Ten to the power of -1/20 is about 0.891.
    constexpr float minusOneDecibel = 0.891f;
    EXPECT_LT(loudest, minusOneDecibel);
    // Near silence would pass the upper limit, so the peak must also exceed about 0.223.
    EXPECT_GT(loudest, minusOneDecibel / 4) << "too quiet to tell";
}

} // namespace
} // namespace Nerith::Core
