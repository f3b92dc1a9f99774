/*
 * Lets walkers loose in the navigation gallery and checks that they arrive, stay on the ground and
 * behave the same in every run. The first test plays the scene as it is and then repeats it after
 * a restart; the second adds its own walkers and drives them about at random.
 */
#include "engine/scene/Content.h"
#include "game/gallery/GalleryWalker.h"
#include "support/PhysicsTest.h"

namespace game {
namespace {

class NavigationGalleryTest : public testing_support::PhysicsTest {
protected:
    NavigationGalleryTest() { StartScene(Content::ReadText("scenes/gallery/navigation.yaml")); }

    // Positions are listed in the order the bodies are found, so comparing two lists also requires
    // that order to repeat.
    static std::vector<Vector3> Whereabouts() {
        std::vector<Vector3> positions;
        for (const Ref<Rigidbody>& body : Scenes::FindAll<Rigidbody>()) {
            positions.push_back(body->Position());
        }
        return positions;
    }
};

TEST_F(NavigationGalleryTest, EveryoneGetsRoundOnceTheBridgeIsThereAndTheSameInEveryRun) {
    const auto crossers = NodeAt("Crossers")->FindAllInChildren<GalleryWalker>();
    RunFor(5.9f);
    for (const Ref<GalleryWalker>& crosser : crossers) {
        EXPECT_EQ(crosser->Arrivals(), 0) << crosser->Name();
    }

    RunFor(58);
    for (const Ref<GalleryWalker>& crosser : crossers) {
        EXPECT_GE(crosser->Arrivals(), 5) << crosser->Name();
    }
    EXPECT_GE(At<GalleryWalker>("Detective")->Arrivals(), 10);
    EXPECT_GE(At<GalleryWalker>("Policeman")->Arrivals(), 8);

    const std::vector<Vector3> firstRun = Whereabouts();
    for (const Vector3& position : firstRun) {
        EXPECT_GT(position.y, -0.01f);
    }
    Restart();
    // The time is split just as in the first run, because one long run could round to a different
    // number of frames and spoil the exact comparison.
    RunFor(5.9f);
    RunFor(58);
    EXPECT_EQ(Whereabouts(), firstRun);
}

TEST_F(NavigationGalleryTest, NoSteeringGetsAWalkerOffTheIslandsOrMakesItHop) {
    std::vector<Ref<Rigidbody>> walkers;
    for (int index = 0; index < 20; ++index) {
        walkers.push_back(AddWalker({0, 0, -4}, "Player"));
    }
    // All twenty walkers start on one point, and without this they would push each other about
    // instead of testing the walls.
    for (const char* layer : {"Player", "NPC", "Ragdoll"}) {
        Physics::IgnoreLayerCollision("Player", layer);
    }

    // They are drawn toward the bridge's ends, where the walls have their seams.
    Random random(7);
    for (int lunge = 0; lunge < 200; ++lunge) {
        std::vector<Vector3> velocities;
        for (const Ref<Rigidbody>& walker : walkers) {
            // The aim is a random point within 8 units of the centre, seen from the walker, so one
            // that has strayed is drawn back. Only the horizontal direction counts, at a speed of
            // 12.
            const Vector3 aim = random.InsideUnitSphere() * 8.0f - walker->Position();
            velocities.push_back(Normalized(Horizontal(aim)) * 12.0f);
        }
        for (int step = 0; step < 20; ++step) {
            for (std::size_t index = 0; index < walkers.size(); ++index) {
                const Vector3 position = walkers[index]->Position();
                ASSERT_NEAR(position.y, 0, 0.005f) << position.x << ", " << position.z;
                // The velocity is set anew before each step, so a walker that a wall has stopped
                // keeps pressing against it.
                walkers[index]->SetVelocity(velocities[index]);
            }
            StepPhysics();
        }
    }
}

} // namespace
} // namespace game
