/*
 * Prepares the stage's road graph and answers path requests with a routine for each. OnCreate
 * surveys the drawn roads and initialises the waypoints, and OnFirstFrame then links their
 * segments, which needs the segments of neighbouring lanes to be there. A search finds the road
 * segments nearest to both places, grows a tree from one pair toward the other over many passes,
 * and hands the path to the callback in its result.
 */
#include "game/vehicles/roads/TraficController.h"

#include "game/vehicles/roads/RoadSurvey.h"
#include "game/vehicles/roads/TraficWaypoint.h"

namespace game {

void TraficController::TraficSettings::Describe(Type<TraficSettings>& type) {
    type.Field("searchIterationTime", &TraficSettings::searchIterationTime);
    type.Field("segmentsSubdividesPerUnit", &TraficSettings::segmentsSubdividesPerUnit);
    type.Field("sidesOffset", &TraficSettings::sidesOffset);
}

SKERRY_REGISTER(TraficController);

void TraficController::Describe(Type<TraficController>& type) {
    type.Field("_traficSettings", &TraficController::_traficSettings);
}

void TraficController::OnCreate() {
    // The survey comes first because it creates waypoints that the two lookups below have to find.
    for (const Ref<TraficWaypoint>& waypoint : SurveyRoads(*GetNode())) {
        waypoint->UpdateConnectionsData(_traficSettings.segmentsSubdividesPerUnit,
                                        _traficSettings.sidesOffset);
    }

    _waypoints = FindAllInChildren<TraficWaypoint>();
    // Inactive waypoints are initialised as well, and linked later, but they are not in _waypoints
    // and so are never picked as the closest to a place.
    for (const auto& waypoint : FindAllInChildren<TraficWaypoint>(Search::IncludeInactive)) {
        waypoint->InitWaypoint();
    }
}

void TraficController::OnFirstFrame() {
    for (const auto& waypoint : FindAllInChildren<TraficWaypoint>(Search::IncludeInactive)) {
        waypoint->ConnectSegments();
    }
}

std::shared_ptr<TraficController::SearchResult> TraficController::SearchPathToPoint(Vector3 from,
                                                                                    Vector3 to) {
    auto result = std::allocate_shared<SearchResult>(RecyclingAllocator<SearchResult>());
    Start(FindPath(from, to, result));
    return result;
}

Routine TraficController::FindPath(Vector3 from, Vector3 to, std::shared_ptr<SearchResult> result) {
    // This wait gives the caller time to set onSearchComplete on the result it has just been
    // handed.
    co_await NextFrame();

    const std::optional<RoadSides> starts = GetClosestSegments(from);
    const std::optional<RoadSides> targets = GetClosestSegments(to);
    if (!starts || !targets) {
        co_return;
    }

    // The sides are compared in pairs, the nearer lane with the nearer and the opposite with the
    // opposite. A match means the start is already at the target, and the path is that one
    // segment.
    if (starts->front().EndsWith(targets->front()) || starts->back().EndsWith(targets->back())) {
        Log::Info("Path founded at start point");
        // The span points at a local of this routine, so the callback has to copy what it wants to
        // keep. The same goes for a path from the tree, which a later search overwrites.
        result->onSearchComplete(std::span(&targets->front(), 1));
        co_return;
    }

    // A search that is stopped midway frees its tree rather than give it back.
    std::unique_ptr<TraficSearchTree> tree = TakeTree();
    tree->Begin(*starts, *targets);
    // One pass for each wait spreads a long search over time. When every branch has ended without
    // reaching a target, the loop ends and the callback is not called.
    while (!tree->IsExhausted()) {
        if (const TraficSearchTree::Segments* path = tree->Grow()) {
            result->onSearchComplete(*path);
            break;
        }
        co_await GameSeconds(_traficSettings.searchIterationTime);
    }
    // Reached with or without a path, so the tree goes back for reuse either way.
    _spareTrees.push_back(std::move(tree));
}

std::unique_ptr<TraficSearchTree> TraficController::TakeTree() {
    if (_spareTrees.empty()) {
        return std::make_unique<TraficSearchTree>();
    }
    std::unique_ptr<TraficSearchTree> tree = std::move(_spareTrees.back());
    _spareTrees.pop_back();
    return tree;
}

std::optional<RoadSides> TraficController::GetClosestSegments(Vector3 point) const {
    const Ref<TraficWaypoint> waypoint = FindClosestTraficWaypoint(point);
    if (!waypoint || waypoint->connections().empty()) {
        return std::nullopt;
    }

    const auto [lane, segment] = waypoint->GetClosestConnectionAndSegment(point);
    // The second side is the lane that runs the other way: the neighbour is asked for its closest
    // segment on the connection back to this waypoint.
    return RoadSides{segment, lane->connectedWaypoint()->GetClosestSegmentOnConnectionWithWaypoint(
                                  point, waypoint)};
}

Ref<TraficWaypoint> TraficController::FindClosestTraficWaypoint(Vector3 point) const {
    const auto closest = std::ranges::min_element(_waypoints, {}, [point](const auto& waypoint) {
        // A waypoint that is gone counts as infinitely far. If all are gone, the result is a null
        // entry, which GetClosestSegments turns into nothing.
        return waypoint ? glm::distance(waypoint->Position(), point) : infinity;
    });
    return closest != _waypoints.end() ? *closest : nullptr;
}

} // namespace game
