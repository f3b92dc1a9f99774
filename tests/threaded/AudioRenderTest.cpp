#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/AwaitRealTime.h"
#include "support/AppTest.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace testing_support {
namespace {

using namespace engine;

// The device is fed from a thread of its own while the game starts, pauses and ends sounds.
TEST_F(AppTest, TheMixIsRenderedOnAnotherThreadWhileTheGamePlaysAndPauses) {
    Provide("sounds/tone.yaml", R"(
step: 0.1
peak: 0.5
parts: [{instrument: {partials: [[1, 1, 1]], release: 0}, notes: A4 C5}]
)");
    StartScene(R"(
- {name: Ears, components: {AudioListener: }}
- {name: Speaker, components: {AudioSource: {clip: tone, loop: true}}}
)");
    ASSERT_TRUE(Audio::OpenLoopback());
    const Ref<AudioSource> speaker = At<AudioSource>("Speaker");

    std::atomic<bool> isPlaying{true};
    std::atomic<int> blocks{0};
    std::jthread feed([&] {
        std::vector<float> samples(2 * 512);
        while (isPlaying) {
            Audio::RenderLoopback(samples);
            ++blocks;
        }
    });
    EXPECT_TRUE(AwaitRealTime([&] { return blocks > 0; }, std::chrono::seconds(30)));

    for (int frame = 0; frame < 120; ++frame) {
        switch (frame % 8) {
        case 0:
            speaker->Play();
            break;
        case 3:
            speaker->Pause();
            break;
        case 5:
            Audio::SetPaused(true);
            break;
        case 6:
            Audio::SetPaused(false);
            speaker->PlayOneShot(speaker->clip, 1);
            break;
        default:
            break;
        }
        Step();
    }
    speaker->Stop();
    Step();
    // On a busy machine the feed may not have had its turn yet: let it render a block or two.
    const int seen = blocks;
    EXPECT_TRUE(AwaitRealTime([&] { return blocks >= seen + 2; }, std::chrono::seconds(30)));
    isPlaying = false;
    feed.join();
    EXPECT_GT(blocks, 0);
    EXPECT_GE(Audio::LimiterRecord().frames, 512u);
}

// Clips are synthesised on threads of their own from the moment they are loaded, while the game
// asks for them and the mix is rendered on another thread still.
TEST_F(AppTest, ClipsAreSynthesisedInTheBackgroundWhileTheGameAsksForThem) {
    constexpr int clipCount = 12;
    for (int clip = 0; clip < clipCount; ++clip) {
        // Every other clip has more notes than are made in a frame.
        Provide(fmt::format("sounds/clip_{}.yaml", clip),
                fmt::format("step: {}\npeak: 0.5\nparts: [{{instrument: {{partials: [[1, 1, 1]], "
                            "release: 0}}, notes: A4 C5}}]\n",
                            clip % 2 == 0 ? 0.1 : 1.5));
    }
    StartScene("- {name: Ears, components: {AudioListener: }}");
    ASSERT_TRUE(Audio::OpenLoopback());

    std::atomic<bool> isPlaying{true};
    std::jthread feed([&] {
        std::vector<float> samples(2 * 512);
        while (isPlaying) {
            Audio::RenderLoopback(samples);
        }
    });
    std::vector<Ref<AudioClip>> clips;
    for (int clip = 0; clip < clipCount; ++clip) {
        clips.push_back(Assets::Load<AudioClip>(fmt::format("clip_{}", clip)));
        Audio::PlayAt(clips.front(), {});
        Audio::PlayAt(clips.back(), {});
        Step();
    }
    EXPECT_TRUE(Audio::AwaitSynthesis(std::chrono::seconds(60)));
    EXPECT_TRUE(Audio::IsSynthesised());
    isPlaying = false;
}

// An output that closes gives up the clips its threads are making, while the game asks for others
// to be made at once, and the next output makes them all again.
TEST_F(AppTest, AnOutputClosesWhileItsClipsAreSynthesised) {
    Provide("sounds/short.yaml", R"(
step: 0.1
peak: 0.5
parts: [{instrument: {partials: [[1, 1, 1]], release: 0}, notes: A4 C5}]
)");
    // Forty seconds of notes, which take a while to synthesise.
    Provide("sounds/long.yaml", R"(
step: 0.5
peak: 0.5
parts: [{instrument: {partials: [[1, 1, 1], [2, 0.5, 1]], release: 0.5}, notes: A4 C5 E5 A5,
         repeat: 20}]
)");
    StartScene("- {name: Ears, components: {AudioListener: }}");
    const Ref<AudioClip> shortClip = Assets::Load<AudioClip>("short");
    const Ref<AudioClip> longClip = Assets::Load<AudioClip>("long");
    for (int output = 0; output < 4; ++output) {
        ASSERT_TRUE(Audio::OpenLoopback());
        Audio::PlayAtListener(shortClip);
        Audio::PlayAtListener(longClip);
        Step();
    }
    EXPECT_TRUE(Audio::AwaitSynthesis(std::chrono::seconds(120)));
}

} // namespace
} // namespace testing_support
