/*
 * Lays out a route of three waypoints and a cart, and checks how the manager leads a unit along
 * it: which waypoint comes next, when the end is raised, and what a destroyed waypoint leaves
 * behind.
 */
#include "framework/waypoints/WaypointsManager.h"

#include "support/AppTest.h"

namespace Nerith::Core {
namespace {

class WaypointsTest : public testing_support::AppTest {
protected:
    void StartRoute(bool isCurved) {
        StartScene(fmt::format("- {{name: Route, components: {{WaypointsManager: {}}}, {}}}\n"
                               "- {{name: Cart, at: [1, 0, 0]}}",
                               isCurved, R"(children: [
            {name: A, components: {Waypoint: }},
            {name: B, at: [4, 0, 0], components: {Waypoint: }},
            {name: C, at: [4, 0, 4], components: {Waypoint: }}])"));
        route = At<WaypointsManager>("Route");
        cart = NodeAt("Cart");
        route->OnEndWay.Add(this, [this] { ++endings; });
    }

    Ref<WaypointsManager> route;
    Ref<Node> cart;
    int endings = 0;
};

TEST_F(WaypointsTest, AUnitIsLedAlongTheCurveAndFinishesOnce) {
    StartRoute(true);
    route->AddUnit(cart, Vector3(0, 1, 0));
    const WaypointsManager::Unit unit = route->GetUnit(cart);
    // The cart at x = 1 is already past the first waypoint, so it heads for the one at (4, 0, 0),
    // raised by its offset of (0, 1, 0).
    EXPECT_EQ(route->GetNextWaypoint(unit)->Name(), "Waypoint 2");
    EXPECT_EQ(unit->pointPosition, Vector3(4, 1, 0));

    unit->radiusTrigger = 0.2f;
    // The route only names the target; the listener has to move the cart.
    route->OnWaypointMove.Add(this, [&] {
        cart->SetPosition(MoveTowards(cart->Position(), unit->GetCurrentPosition(), 0.1f));
    });
    RunFor(4);
    EXPECT_EQ(endings, 1);
    EXPECT_TRUE(Logged("Cart end way."));
    EXPECT_LT(glm::distance(cart->Position(), Vector3(4, 1, 4)), 0.2f);
}

TEST_F(WaypointsTest, AUnitBeyondTheRouteEndsAtOnce) {
    StartRoute(false);
    cart->SetPosition({20, 0, 0});
    route->AddUnit(cart);
    // AddUnit itself marks the end, before a frame has run.
    EXPECT_TRUE(route->GetUnit(cart)->endWay);
    EXPECT_FALSE(route->GetNextWaypoint(route->GetUnit(cart)));
    RunFor(0.1f);
    EXPECT_EQ(endings, 1);
}

TEST_F(WaypointsTest, ADestroyedWaypointLeavesTheRoute) {
    StartRoute(false);
    DestroyNow(NodeAt("Route/Waypoint 2"));
    EXPECT_EQ(route->waypointsSegments, (std::vector<Vector3>{{}, {4, 0, 4}}));
}

} // namespace
} // namespace Nerith::Core
