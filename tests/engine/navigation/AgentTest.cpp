/*
 * Walks pairs of avoidance agents at each other and checks how near they come and that they still
 * arrive. In each frame an agent is told the velocity it wants, asked for the one it should take,
 * and moved by the test itself; the app steps once both have moved. All trips of a test share one
 * scene.
 */
#include "engine/navigation/AvoidanceAgent.h"
#include "support/PhysicsTest.h"

namespace engine {
namespace {

class AvoidanceTest : public testing_support::PhysicsTest {
protected:
    static constexpr float speed = 3;

    struct Trip {
        Vector3 from;
        Vector3 to;
    };

    AvoidanceTest() { StartScene(); }

    /// Walks two agents, expects both to arrive, and gives the least distance between them.
    float ClosestPass(const std::array<Trip, 2>& trips) {
        const std::array agents{AddNode("NPC", trips[0].from)->AddComponent<AvoidanceAgent>(),
                                AddNode("NPC", trips[1].from)->AddComponent<AvoidanceAgent>()};
        float closest = infinity;
        for (int frame = 0; frame < 260; ++frame) {
            for (int index = 0; index < 2; ++index) {
                AvoidanceAgent& agent = *agents[index];
                // Within 0.1 of its goal an agent is left standing, so arrival is checked at 0.11.
                // This also keeps Normalized from a vector of no length.
                if (const Vector3 way = trips[index].to - agent.Position();
                    glm::length(way) > 0.1f) {
                    agent.SetDesiredVelocity(Normalized(way) * speed);
                    agent.GetNode()->SetPosition(agent.Position() +
                                                 agent.Velocity() * frameSeconds);
                }
            }
            closest =
                std::min(closest, glm::distance(agents[0]->Position(), agents[1]->Position()));
            Step();
        }

        for (int index = 0; index < 2; ++index) {
            EXPECT_LT(glm::distance(agents[index]->Position(), trips[index].to), 0.11f);
            // The next trips use the same scene, where these agents would be in the way.
            DestroyNow(Ref<Node>(agents[index]->GetNode()));
        }
        return closest;
    }
};

TEST_F(AvoidanceTest, AFreshAgentWithNobodyInTheWayTakesItsDesiredVelocity) {
    const Ref<AvoidanceAgent> agent = AddNode("NPC", {})->AddComponent<AvoidanceAgent>();
    AddNode("NPC", {-1, 0, 0})->AddComponent<AvoidanceAgent>();
    agent->SetDesiredVelocity({3, -1, 0});
    // The vertical part of the wish is dropped, and the neighbour behind changes nothing. No step
    // is needed before asking.
    EXPECT_EQ(agent->Velocity(), Vector3(3, 0, 0));
}

TEST_F(AvoidanceTest, AgentsPassEachOther) {
    const Trip east{{-5, 0, 0}, {5, 0, 0}};
    EXPECT_GT(ClosestPass({east, {{5, 0, 0}, {-5, 0, 0}}}), 0.7f) << "head on";
    EXPECT_GT(ClosestPass({east, {{5, 0, -0.3f}, {-5, 0, -0.3f}}}), 0.7f) << "nearly head on";
    EXPECT_GT(ClosestPass({east, {{0, 0, -5}, {0, 0, 5}}}), 0.7f) << "crossing";
    // A trip from the origin to itself puts a standing agent in the middle of the other's way.
    EXPECT_GT(ClosestPass({east, {{}, {}}}), 0.7f) << "standing";
}

TEST_F(AvoidanceTest, SomeoneStandingOnTheDestinationKeepsNobodyFromIt) {
    // The distance is ignored on purpose: ClosestPass itself checks that both arrive.
    ClosestPass({Trip{{-5, 0, 0}, {}}, Trip{}});
}

} // namespace
} // namespace engine
