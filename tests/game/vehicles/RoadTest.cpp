/*
 * Checks path search over linked waypoints, and the cars that drive the paths found. The search
 * tests lay a six-waypoint scene, ask the controller for a path between two points and let
 * simulated time pass, because the answer comes later through a callback. The driving tests load a
 * vehicle gallery and watch positions as time runs, and the last test walks the waypoint graph of
 * whole stages. Positions are world units with the road plane in x and z.
 */
#include "fixtures/GameTest.h"
#include "game/characters/player/PlayerBehaviour.h"
#include "game/vehicles/cars/TraficAI.h"
#include "game/vehicles/roads/TraficWaypoint.h"

#include <array>

namespace testing_support {
namespace {

using namespace game;

class Roads : public GameTest {
protected:
    /// A runs to B and on to C, and a ring that nothing leads to lies beside them.
    void StartOnWaypoints(bool isBActive) {
        // The text passes through fmt, so YAML braces are doubled and the one bare pair takes B's
        // active flag. B lists no links of its own, yet paths are expected through it both ways: a
        // link written at one end serves both directions.
        StartScene(fmt::format(R"(
- name: Roads
  components: {{TraficController: }}
  children:
    - {{name: A, components: {{TraficWaypoint: {{_connectedWaypoints: [$B]}}}}}}
    - {{name: B, at: [0, 0, 4], active: {}, components: {{TraficWaypoint: }}}}
    - {{name: C, at: [0, 0, 12], components: {{TraficWaypoint: {{_connectedWaypoints: [$B]}}}}}}
    - {{name: X, at: [20, 0, 0], components: {{TraficWaypoint: {{_connectedWaypoints: [$Y]}}}}}}
    - {{name: Y, at: [21, 0, 0], components: {{TraficWaypoint: {{_connectedWaypoints: [$Z]}}}}}}
    - {{name: Z, at: [20, 0, 1], components: {{TraficWaypoint: {{_connectedWaypoints: [$X]}}}}}}
)",
                               isBActive));
    }

    /// The active waypoints that can be driven to from this one.
    static std::size_t CountReachable(const Ref<TraficWaypoint>& start) {
        // One vector serves as queue and visited set. It grows while it is walked, so the loop
        // goes by index: push_back may reallocate and would invalidate an iterator.
        std::vector<Ref<TraficWaypoint>> reached = {start};
        for (std::size_t index = 0; index < reached.size(); ++index) {
            for (const TraficConnection& lane : reached[index]->connections()) {
                const Ref<TraficWaypoint> next = lane.connectedWaypoint();
                // The lookup keeps a waypoint from being queued twice, without which a ring such
                // as X, Y, Z would keep the walk going for ever.
                if (next->IsWaypointActive() && std::ranges::find(reached, next) == reached.end()) {
                    reached.push_back(next);
                }
            }
        }
        // The start is counted too, so on connected roads the result equals the number of
        // waypoints and not one less.
        return reached.size();
    }

    // Compares middles exactly and in order, so paths of different lengths differ. The links
    // between segments are not compared.
    static bool SameWay(const TraficSegment::List& one, const TraficSegment::List& other) {
        return std::ranges::equal(one, other, {}, &TraficSegment::middle, &TraficSegment::middle);
    }

    /// Empty when the search did not call back. Either way it must have ended.
    TraficSegment::List Search(Vector3 from, Vector3 to) {
        TraficSegment::List found;
        // The callback is attached after the search has begun, so this relies on the search
        // reporting during RunFor and not inside the call.
        const auto result = At<TraficController>("Roads")->SearchPathToPoint(from, to);
        result->onSearchComplete = {this, [&](std::span<const TraficSegment> path) {
                                        // A span owns nothing, so the segments are copied out
                                        // before the callback returns.
                                        found.assign(path.begin(), path.end());
                                    }};
        RunFor(1);
        // A count of 1 means this function holds the last reference: the controller has let go of
        // the search, whether or not it found a way.
        EXPECT_EQ(result.use_count(), 1);
        return found;
    }
};

TEST_F(Roads, LeadAlongTheRightHandLaneAndNeverTurnBack) {
    StartOnWaypoints(true);
    const TraficSegment::List path = Search({0.5f, 0, 1}, {0.5f, 0, 12});
    ASSERT_EQ(path.size(), 12U);
    for (const TraficSegment& segment : path) {
        // Towards +z the lane lies at x = 0.5. A turn back or a change to the opposite lane would
        // give a middle with another x.
        EXPECT_FLOAT_EQ(segment.middle().x, 0.5f);
    }
    EXPECT_TRUE(path.back().nextSegments().empty());

    // The second search takes the tree the first one left, with its branches.
    const TraficSegment::List again = Search({0.5f, 0, 1}, {0.5f, 0, 12});
    EXPECT_TRUE(SameWay(again, path));
    // The two points are about 0.14 apart, so the path is the single segment the search starts on.
    EXPECT_EQ(Search({0.5f, 0, 1}, {0.6f, 0, 1.1f}).size(), 1U);
    EXPECT_TRUE(Logged("Path founded at start point"));
}

// A search waits between passes, so another may begin before it ends: each grows a tree of its
// own, and a tree left by a longer search holds nothing over for a shorter one.
TEST_F(Roads, SearchesUnderWayAtOnceEachFindTheirOwnWay) {
    StartOnWaypoints(true);
    const Vector3 nearA(0.5f, 0, 1);
    const Vector3 nearC(-0.5f, 0, 11);
    // Run one at a time, these give the reference paths for the overlapping pair below.
    const TraficSegment::List there = Search(nearA, nearC);
    const TraficSegment::List back = Search(nearC, nearA);
    ASSERT_FALSE(there.empty());
    ASSERT_FALSE(back.empty());
    // If both began at the same place, a mix-up between the two results could go unnoticed.
    EXPECT_NE(there.front().middle(), back.front().middle());

    const Ref<TraficController> roads = At<TraficController>("Roads");
    std::array<TraficSegment::List, 2> found;
    // Both begin before a frame runs, so neither can finish before the other starts.
    const std::array searches = {roads->SearchPathToPoint(nearA, nearC),
                                 roads->SearchPathToPoint(nearC, nearA)};
    for (std::size_t index = 0; index < searches.size(); ++index) {
        searches[index]->onSearchComplete = {this,
                                             [&found, index](std::span<const TraficSegment> path) {
                                                 // The index is captured by value because the loop
                                                 // variable has moved on by the time the callback
                                                 // runs.
                                                 found[index].assign(path.begin(), path.end());
                                             }};
    }
    RunFor(1);
    EXPECT_TRUE(SameWay(found[0], there));
    EXPECT_TRUE(SameWay(found[1], back));
}

TEST_F(Roads, GiveUpWhenThereIsNoWay) {
    StartOnWaypoints(false);
    // The ring around x = 20 has no link to A.
    EXPECT_TRUE(Search({20, 0, 0}, {0, 0, 0}).empty());
    // A reaches C through B alone, and B is inactive here.
    EXPECT_TRUE(Search({0, 0, 0}, {0, 0, 12}).empty());

    // The same request must now succeed, so a failed search may leave nothing behind that blocks a
    // later one.
    NodeAt("Roads/B")->SetActive(true);
    EXPECT_FALSE(Search({0, 0, 0}, {0, 0, 12}).empty());
}

TEST_F(Roads, CarryACarRoundTheDrawnLoopAndDownItsSpur) {
    Start("gallery/vehicles");
    // The van would otherwise share the road and could hold the car up.
    DestroyNow(NodeAt("World/Van"));
    const Ref<TraficAI> car = At<TraficAI>("World/Car");

    const auto isOnRoad = [car] {
        // Folding by abs lets one quadrant describe the road: outside the 10.5 by 6.5 middle,
        // inside |z| = 10.5, and past |x| = 14.5 only on the spur, where |z| < 2.5. The stop (18,
        // 0, 0) passes by that last term.
        const Vector3 at = glm::abs(car->Position());
        return (at.x > 10.5f || at.z > 6.5f) && at.z < 10.5f && (at.x < 14.5f || at.z < 2.5f);
    };
    for (const Vector3& stop :
         {Vector3(6, 0, 9), {18, 0, 0}, {5, 0, -9}, {-13, 0, 0}, {-6, 0, 9}}) {
        bool hasArrived = false;
        car->MoveToClosestPointOnRoad(stop, 0.5f, {{this, [&] { hasArrived = true; }}});
        // Leaving the road also ends the wait, so the next assertion can tell that from a timeout.
        ASSERT_TRUE(RunUntil([&] { return hasArrived || !isOnRoad(); }, 15));
        ASSERT_TRUE(hasArrived) << "left the road on the way to x = " << stop.x;
        // The car aims for a point on the road near the stop, not for the stop itself, hence the
        // wide tolerance.
        EXPECT_LT(glm::distance(car->Position(), stop), 3.5f);
    }
}

TEST_F(Roads, CarsPassOncomingTrafficButWaitForThePlayerAndInQueues) {
    Start("gallery/vehicles");
    const Ref<TraficAI> car = At<TraficAI>("World/Car");
    const Ref<Node> van = NodeAt("World/Van");
    Step();
    // The player stands in the car's lane at x = 0, and the car should halt about 3.2 short, at x
    // = -3.2.
    PlayerBehaviour::Get()->GetNode()->SetPosition({0, 0, 8.3f});

    car->MoveToClosestPointOnRoad({13, 0, 4}, 0, {});
    RunFor(3);
    EXPECT_NEAR(car->Position().x, -3.2f, 0.7f);

    PlayerBehaviour::Get()->GetNode()->SetPosition({0, 0, 13});
    // The player is now off the road and the van stands in the same lane, facing the way the car
    // goes. The same gap gives 4 - 3.2 = 0.8.
    van->SetPose({4, 0, 8.3f}, FromYaw(90));
    RunFor(3);
    EXPECT_NEAR(car->Position().x, 0.8f, 0.7f);

    // Turned round and moved 1.4 across into the opposite lane, the van no longer counts as a
    // queue, and the car must get beyond it.
    van->SetPose({4, 0, 9.7f}, FromYaw(-90));
    RunFor(3);
    EXPECT_GT(car->Position().x, 8);
}

/// With every island bought and every bridge shown, each place on a stage's roads leads on both
/// ways, so that no car is ever driven into a dead end.
TEST_F(Roads, LeaveNoDeadEndOnAStageOnceAllIsBuilt) {
    for (const char* stage :
         {"stages/pinewood-shoals", "stages/copper-harbour", "stages/cloudberry-heights"}) {
        SCOPED_TRACE(stage);
        Start(stage);
        Run("wait 8\ncall World World.UnlockAllBuldings\nwait 2");

        const auto waypoints = NodeAt("World")->FindAllInChildren<TraficWaypoint>();
        ASSERT_FALSE(waypoints.empty());
        for (const Ref<TraficWaypoint>& waypoint : waypoints) {
            // Links to inactive waypoints don't count, since a car can't be sent along them.
            const auto ways = std::ranges::count_if(waypoint->connections(), [](const auto& lane) {
                return lane.connectedWaypoint()->IsWaypointActive();
            });
            const Vector3 at = waypoint->Position();
            EXPECT_GE(ways, 2) << "a dead end at x = " << at.x << ", z = " << at.z;
        }
        // Two separate rings would pass the check above, so the whole graph must also be reachable
        // from one waypoint.
        EXPECT_EQ(CountReachable(waypoints.front()), waypoints.size()) << "roads apart";
    }
}

} // namespace
} // namespace testing_support
