#include "framework/audio/AudioHandler.h"

#include "engine/audio/Audio.h"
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
    EXPECT_TRUE(Scenes::FindNode("one shot audio"));

    AudioHandler::PlayRapid("pop", 0.4f);
    RunFor(1);
    AudioHandler::StopRapidPlay();
    RunFor(2);
    EXPECT_EQ(played, 6);
    EXPECT_FALSE(Scenes::FindNode("one shot audio"));
}

} // namespace
} // namespace Nerith::Core
