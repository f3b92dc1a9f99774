#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/AwaitRealTime.h"
#include "support/AppTest.h"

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

} // namespace
} // namespace testing_support
