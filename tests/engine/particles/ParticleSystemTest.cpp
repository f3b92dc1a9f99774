/*
 * Runs particle systems in small scenes and counts or measures the particles left after a known
 * time. Rates, speeds and distances are chosen so that the result can be worked out by hand. The
 * tests cover when particles are emitted and die, which random draws a stream takes, how particles
 * follow their node, and when shipped one-shot effects remove themselves.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/base/Random.h"
#include "engine/particles/ParticleMeshes.h"
#include "engine/particles/ParticleRenderer.h"
#include "support/AppTest.h"

namespace engine {
namespace {

class ParticleSystemTest : public testing_support::AppTest {
protected:
    Ref<ParticleSystem> StartWith(std::string_view fields) {
        // Doubled braces come out as single ones, so the fields land inside the component's own
        // map.
        StartScene(fmt::format("- {{name: Fx, components: {{ParticleSystem: {{{}}}}}}}", fields));
        return At<ParticleSystem>("Fx");
    }
};

TEST_F(ParticleSystemTest, StoppingLetsParticlesLiveOnButClearingDoesNot) {
    const Ref<ParticleSystem> system = StartWith("loop: true, duration: 0.3, rate: 20");
    RunFor(2);
    // At 20 a second and a life of one second, about 20 are alive; half a second after Stop the
    // younger half is left.
    EXPECT_NEAR(system->Particles().size(), 20, 1);

    system->Stop();
    RunFor(0.5f);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_NEAR(system->Particles().size(), 10, 1);

    system->StopAndClear();
    EXPECT_FALSE(system->HasLife());

    NodeAt("Fx")->SetActive(false);
    NodeAt("Fx")->SetActive(true);
    RunFor(0.2f);
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_FALSE(system->Particles().empty());
}

TEST_F(ParticleSystemTest, ABurstTakesThePoseAndColourGivenAfterItWasMade) {
    const Ref<ParticleSystem> system = StartWith("burst: 1, size: 1, speed: 2");
    // Changed after the scene is made but before the first step, so the burst must not have been
    // emitted yet.
    NodeAt("Fx")->SetLocalScale(3);
    NodeAt("Fx")->SetPosition({5, 0, 0});
    system->startColor = Color::black;
    Step(31);

    const Particle particle = system->Particles().front();
    EXPECT_EQ(particle.size, Vector3(3));
    EXPECT_EQ(particle.color, Color::black);
    // The node's scale triples speed 2 to 6. The first step emits, and 30 more carry the particle
    // for half a second: 6 * 0.5 = 3 upward.
    EXPECT_LT(glm::distance(particle.position, Vector3(5, 3, 0)), 0.01f);
}

// A hidden stream made ahead of its showing takes its draws when it shows, as it would have without
// being made ahead: so do the streams that show before it.
TEST_F(ParticleSystemTest, AStreamCreatedAheadDrawsAsOneCreatedWhenShown) {
    const auto speeds = [this](bool createAhead) {
        Random::SeedAll(1);
        StartScene(R"(
- {name: Ahead, active: false, components: {ParticleSystem: {burst: 1, speed: [1, 9]}}}
- {name: Other, active: false, components: {ParticleSystem: {burst: 1, speed: [1, 9]}}}
)");
        if (createAhead) {
            NodeAt("Ahead")->CreateAhead();
        }
        Step();
        // Other shows first and must get the first draws, whether or not Ahead was already made.
        NodeAt("Other")->SetActive(true);
        Step();
        NodeAt("Ahead")->SetActive(true);
        Step(2);
        return std::pair(glm::length(At<ParticleSystem>("Other")->Particles().front().velocity),
                         glm::length(At<ParticleSystem>("Ahead")->Particles().front().velocity));
    };
    EXPECT_EQ(speeds(true), speeds(false));
}

TEST_F(ParticleSystemTest, ParticlesSetFromCodeStayAndFollowALocalSpace) {
    const Ref<ParticleSystem> system = StartWith("localSpace: true, playOnEnable: false");
    system->SetParticles(std::vector<Particle>{{.position = {0, 0, 9}}});
    NodeAt("Fx")->SetRotation(FromYaw(90));
    RunFor(3);

    EXPECT_EQ(system->SizeOf(system->Particles().front()), Vector3(1));
    // A quarter turn takes the local 0, 0, 9 to 9, 0, 0. The particle is still there after three
    // seconds, longer than those of the first test live.
    EXPECT_TRUE(At<ParticleRenderer>("Fx")->GetBounds().Contains({9, 0, 0}));
}

TEST_F(ParticleSystemTest, ATrailFollowsStepsButNotJumps) {
    const Ref<ParticleSystem> system = StartWith("loop: true, rateOverDistance: 2");
    for (const float x : {0.0f, 1.0f, 2.0f, 50.0f}) {
        NodeAt("Fx")->SetPosition({x, 0, 0});
        Step();
    }
    // Two moves of 1 at 2 per unit give 4; the jump of 48 would have added 96.
    EXPECT_EQ(system->Particles().size(), 4);
}

TEST_F(ParticleSystemTest, OneShotEffectsRemoveThemselvesOnlyWhenAllTheirPartsAreDone) {
    StartScene();
    for (const char* name : {"character_show", "open_building", "repair", "repair_finish",
                             "repair_event", "white_poof"}) {
        const Ref<Node> effect = Instantiate(LoadTemplate(fmt::format("effects/{}", name)));
        const Ref<ParticleSystem> lastPart = effect->FindAllInChildren<ParticleSystem>().back();

        std::size_t lastSeen = 0;
        int frames = 0;
        // The Ref becomes empty when the effect destroys itself, which ends the loop; otherwise it
        // stops at 180 frames.
        for (; effect && frames < 180; ++frames) {
            // Taken before each step, so it ends as the count just before the effect went. A large
            // one would mean that the last part was cut short.
            lastSeen = lastPart ? lastPart->Particles().size() : 0;
            Step();
        }
        EXPECT_FALSE(effect) << name;
        EXPECT_GT(frames, 20) << name;
        EXPECT_LT(lastSeen, 5) << name;
    }
}

TEST_F(ParticleSystemTest, ShapesFaceOutward) {
    StartScene();
    using enum ParticleShape;
    for (const ParticleShape shape : {Ball, Star, Gem, Leaf, Flame}) {
        const MeshData& data = ParticleMesh(shape)->Data();
        for (std::size_t vertex = 0; vertex < data.positions.size(); ++vertex) {
            // The shapes lie around the origin, so an outward normal leans the same way as its
            // vertex's position.
            ASSERT_GT(glm::dot(data.positions[vertex], data.normals[vertex]), 0) << EnumName(shape);
        }
    }
}

} // namespace
} // namespace engine
