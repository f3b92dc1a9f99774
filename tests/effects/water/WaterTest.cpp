/*
 * Fires a water jet at a wall and checks its needles, its splash and its end, then checks which
 * renderers receive the water's properties. The jet tests go through one helper that sets the
 * reach, runs a frame and returns the particles, so each change to the jet shows in the next call.
 * The last test uses a scene of its own without a jet.
 */
#include "effects/water/WaterPropertyBlockSetter.h"
#include "effects/water/WaterStream.h"
#include "support/AppTest.h"

namespace testing_support {
namespace {

using namespace effects;

/// A jet with needles half a unit apart, and a wall whose face is 4.1 ahead.
class WaterJet : public AppTest {
protected:
    WaterJet() {
        StartScene(R"(
- name: Nozzle
  children:
    - {template: effects/water_jet, active: true, components: {WaterStream: {particlesPerUnit: 2}}}
- {name: Wall, at: [0, 0, 4.6], layer: Obstacle, components: {BoxCollider: {size: 1}}}
)");
        jet = At<WaterStream>("$Jet");
        splash = jet->HitEffect->Find<ParticleSystem>();
    }

    // The span looks into the particle system's own storage, so read it before the next step
    // changes the particles.
    std::span<const Particle> NeedlesAt(float reach) {
        jet->MaxLength = reach;
        Step();
        return jet->Find<ParticleSystem>()->Particles();
    }

    Ref<WaterStream> jet;
    Ref<ParticleSystem> splash;
};

TEST_F(WaterJet, EndsInASplashAtTheFirstWallOrElseAtItsReach) {
    EXPECT_EQ(NeedlesAt(0).size(), 0U);

    // The wall cuts the reach of 10 short. At half a unit apart, 4.1 / 0.5 = 8.2 rounds up to 9
    // needles; the reach of 2 below gives exactly 4 and ends before the wall, so the splash stops.
    EXPECT_EQ(NeedlesAt(10).size(), 9U);
    EXPECT_TRUE(splash->IsPlaying());
    EXPECT_NEAR(splash->Position().z, 4.1f - jet->HitOffset, 0.01f);

    const std::span<const Particle> arc = NeedlesAt(2);
    ASSERT_EQ(arc.size(), 4U);
    // The third needle is one unit along a jet of two, half way, where the curve lifts it by half
    // its magnitude.
    EXPECT_FLOAT_EQ(arc[2].position.y, jet->curveMagnitude / 2);
    EXPECT_FALSE(splash->IsPlaying());
}

TEST_F(WaterJet, ColoursItsNeedlesAtEightBitsAChannel) {
    // 0.34 of 255 is 86.7, which rounds to 87 where cutting it off would give 86.
    jet->laserColor = {1.5f, 0.34f, -0.2f, 1};
    const std::span<const Particle> needles = NeedlesAt(10);
    ASSERT_FALSE(needles.empty());
    // Channels outside the range are clamped, 1.5 to 1 and -0.2 to 0, and the comparison is exact.
    EXPECT_TRUE(std::ranges::all_of(
        needles,
        [](const Particle& needle) { return needle.color == Color{1, 87.0f / 255, 0, 1}; }))
        << "the first is " << needles.front().color.r << ", " << needles.front().color.g << ", "
        << needles.front().color.b;
}

TEST_F(WaterJet, HasNoNeedlesWithoutAUsableSpacing) {
    // The scale affects the spacing of the needles, and none of these values gives one that could
    // fill a length.
    for (const float scale : {0.0f, -1.0f, infinity}) {
        jet->laserScale = scale;
        EXPECT_EQ(NeedlesAt(10).size(), 0U) << scale;
    }
}

TEST_F(WaterJet, FreezesAndDissolvesOnceLetGo) {
    NeedlesAt(10);
    jet->DisablePrepare();
    // A live jet with a reach of 1 would have two needles. Keeping nine shows that it no longer
    // follows its settings, and it has also left its parent.
    EXPECT_EQ(NeedlesAt(1).size(), 9U);
    EXPECT_FALSE(jet->GetNode()->Parent());

    // With the frame run above this makes 12 frames, or 0.2 seconds, by which the dissolve is
    // complete.
    Step(11);
    EXPECT_NEAR(jet->Find<Renderer>()->SharedMaterial()->GetFloat("_Dissolve"), 1, 0.01f);
}

using WaterLook = AppTest;

TEST_F(WaterLook, ReachesOnlyTheRenderersOnItsLayers) {
    StartScene(R"(
- {name: Look, components: {WaterPropertyBlockSetter: {autoInit: true, waterLayers: Water, moveDirection: [1, 2]}}}
- {name: Pond, layer: Water, components: {MeshRenderer: }}
- {name: Rock, components: {MeshRenderer: }}
)");
    Step();
    // The two components of the direction go to x and z, so [1, 2] becomes (1, 0, 2, 0).
    EXPECT_EQ(At<Renderer>("Pond")->PropertyBlock().vectors.At("_MoveDirection"),
              Vector4(1, 0, 2, 0));
    EXPECT_TRUE(At<Renderer>("Rock")->PropertyBlock().IsEmpty());
}

} // namespace
} // namespace testing_support
