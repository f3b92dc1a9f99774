/*
 * Turns drawn road lines into a graph of linked waypoints, in three passes. Each road is first
 * laid out and linked along its own length, then all waypoints are gathered into one list, and
 * last the ends of open roads are joined to other roads. Joining has to wait for the full list,
 * since a road may end on one that is laid after it.
 */
#include "game/vehicles/roads/RoadSurvey.h"

#include "engine/models/shapes/ShapeKind.h"
#include "engine/models/terrain/Scenery.h"
#include "engine/models/terrain/Ways.h"
#include "game/vehicles/roads/TraficWaypoint.h"

namespace game {
namespace {

/// Close enough to follow a corner, and far enough for two segments to a lane.
constexpr float waypointSpacing = 2.2f;
// Waypoints stand about 2.2 apart, so an end that meets a straight road midway between two of them
// is 1.1 off along it, and can still join from about 2.2 to the side.
constexpr float junctionReach = 2.5f;

using Waypoints = std::vector<Ref<TraficWaypoint>>;

struct SurveyedRoad {
    Waypoints waypoints;
    bool isLoop = false;
};

// Both directions are added because a connection is a one-way lane.
void Link(Ref<TraficWaypoint> first, Ref<TraficWaypoint> second) {
    first->AddWaypoint(second);
    second->AddWaypoint(first);
}

SurveyedRoad LayWaypoints(Ref<Node> scenery, const ShapeLine& line) {
    SurveyedRoad road;
    road.isLoop = line.points.front() == line.points.back();
    outline::Points course = CourseThrough(line.points, waypointSpacing);
    // A loop's course ends on the point it began with. Dropping that one avoids two waypoints in
    // one place: A, B, C, A becomes A, B, C, and the closing link below ties C to A.
    if (road.isLoop) {
        course.pop_back();
    }

    // The line has its own position, angles and scale within the scenery, so its points are taken
    // through them before they serve as local positions.
    const Matrix4 placement = ComposeMatrix(line.position, FromEuler(line.angles), line.scale);
    for (const Vector2& point : course) {
        const Ref<Node> node = Node::Create("Waypoint", scenery);
        node->SetLocalPosition(TransformPoint(placement, outline::OnGround(point)));
        road.waypoints.push_back(node->AddComponent<TraficWaypoint>());
    }

    for (std::size_t index = 1; index < road.waypoints.size(); ++index) {
        Link(road.waypoints[index - 1], road.waypoints[index]);
    }
    if (road.isLoop) {
        Link(road.waypoints.back(), road.waypoints.front());
    }
    return road;
}

/// Links the end of a road to the nearest waypoint of any other, if one is within reach.
void JoinEnd(Ref<TraficWaypoint> end, const SurveyedRoad& own, const Waypoints& all) {
    const auto gap = [&](const Ref<TraficWaypoint>& other) {
        const bool isOwn = std::ranges::find(own.waypoints, other) != own.waypoints.end();
        return isOwn ? infinity : glm::distance(other->Position(), end->Position());
    };

    // The list holds at least the end itself, so there is always a minimum. The road's own
    // waypoints count as infinitely far; if there is no other road, the gap is infinite and the
    // reach test fails.
    const Ref<TraficWaypoint> nearest = std::ranges::min(all, {}, gap);
    if (gap(nearest) < junctionReach) {
        Link(end, nearest);
    }
}

} // namespace

Waypoints SurveyRoads(const Node& root) {
    std::vector<SurveyedRoad> roads;
    // Inactive sceneries are surveyed too, so that roads hidden for now also get waypoints.
    for (const Ref<Scenery>& scenery : root.FindAllInChildren<Scenery>(Search::IncludeInactive)) {
        for (const ShapeLine& line : scenery->Shapes()) {
            if (line.kind->Word() == "road") {
                roads.push_back(LayWaypoints(scenery->GetNode(), line));
            }
        }
    }

    Waypoints all;
    for (const SurveyedRoad& road : roads) {
        all.insert(all.end(), road.waypoints.begin(), road.waypoints.end());
    }

    for (const SurveyedRoad& road : roads) {
        if (!road.isLoop) {
            JoinEnd(road.waypoints.front(), road, all);
            JoinEnd(road.waypoints.back(), road, all);
        }
    }
    return all;
}

} // namespace game
