#include "engine/audio/Audio.h"
#include "engine/tween/Tween.h"
#include "fixtures/GameTest.h"
#include "framework/audio/AudioHandler.h"

namespace testing_support {
namespace {

using namespace engine;

/// Plays a sound from its place, heard only nearby, as goods, splashes and footsteps do.
class Clatter final : public Component {
public:
    static void Describe(Type<Clatter>& /*type*/) {}

private:
    void OnCreate() override { _clip = Assets::Load<AudioClip>("items/wood_take"); }

    void OnFrame() override {
        _sinceLast += Time::Delta();
        if (_sinceLast >= gapSeconds) {
            _sinceLast = 0;
            Nerith::Core::AudioHandler::PlayClip(_clip, 1, GetNode()->Position(), {0, 10});
        }
    }

    static constexpr float gapSeconds = 0.25f;

    Ref<AudioClip> _clip;
    float _sinceLast = 0;
};

/// Swells each frame along a curve of its own, as counters and goods on their way do.
class Swell final : public Component {
public:
    static void Describe(Type<Swell>& /*type*/) {}

    float highest = 0;

private:
    void OnFrame() override {
        tween::Number(0, 1, swellSeconds,
                      {this, [this](float t) { highest = std::max(highest, t); }})
            .SetEase(_curve);
    }

    static constexpr float swellSeconds = 0.4f;

    AnimationCurve _curve{{{0, 0}, {0.5f, 1.2f}, {1, 1}}};
};

SKERRY_REGISTER(Clatter);
SKERRY_REGISTER(Swell);

// Once every kind of object has been made as often as it is at once, the frames take nothing from
// the heap. (Under the sanitizers nothing is counted.)
class SteadyPlay : public GameTest {
protected:
    /// The allocations of a frame, over five seconds measured after two to warm up.
    double AllocationsOfSteadyFrames() {
        Run("wait 2\nmeasure\nwait 5");
        return Sim().report.ToValue()["allocationsPerFrame"].AsDouble();
    }
};

TEST_F(SteadyPlay, PlaySoundsFromPointsWithoutTheHeap) {
    StartScene("[{name: Crate, components: {Clatter: }}]");
    int played = 0;
    Audio::OnPlayed().Add(this, [&played] { ++played; });

    EXPECT_EQ(AllocationsOfSteadyFrames(), 0);
    EXPECT_GT(played, 20) << "The sounds were played";
}

TEST_F(SteadyPlay, EaseTweensByCurvesWithoutTheHeap) {
    StartScene("[{name: Counter, components: {Swell: }}]");

    EXPECT_EQ(AllocationsOfSteadyFrames(), 0);
    EXPECT_GT(At<Swell>("Counter")->highest, 1.1f) << "The curve eased the tweens";
}

} // namespace
} // namespace testing_support
