/*
 * Keeps a waypoint's lanes in step with its list of neighbours. Adding or removing a neighbour, or
 * changing the lane settings, ends in `UpdateConnections`, which drops stale lanes, refreshes the
 * kept ones and builds the missing ones. `ConnectSegments` is a separate pass that has to come
 * after it. The closest-lane queries only read the result.
 */
#include "game/vehicles/roads/TraficWaypoint.h"

namespace game {

SKERRY_REGISTER(TraficWaypoint);

void TraficWaypoint::Describe(Type<TraficWaypoint>& type) {
    type.Field("_connectedWaypoints", &TraficWaypoint::_connectedWaypoints);
    type.Field("_connections", &TraficWaypoint::_connections);
    type.Field("sidesOffset", &TraficWaypoint::sidesOffset);
    type.Field("segmentsSubdividesPerUnit", &TraficWaypoint::segmentsSubdividesPerUnit);
}

void TraficWaypoint::InitWaypoint() {
    ClearNull();
    // `AddWaypoint` changes only the neighbour's list and does not call back, so two waypoints
    // that name each other do not recurse.
    for (const Ref<TraficWaypoint>& neighbour : _connectedWaypoints) {
        neighbour->AddWaypoint(this);
    }
    UpdateConnections();
}

void TraficWaypoint::OnTeardown() {
    // The list is emptied before the neighbours are told, and the loop runs over the old contents.
    // A neighbour may already be gone, hence the null test.
    for (const Ref<TraficWaypoint>& neighbour : std::exchange(_connectedWaypoints, {})) {
        if (neighbour) {
            neighbour->RemoveWaypoint(this);
        }
    }
}

void TraficWaypoint::ConnectSegments() {
    for (TraficConnection& lane : _connections) {
        lane.ConnectSegments();
    }
}

void TraficWaypoint::AddWaypoint(Ref<TraficWaypoint> waypoint) {
    if (!IsNeighbour(waypoint)) {
        _connectedWaypoints.push_back(waypoint);
        UpdateConnections();
    }
}

void TraficWaypoint::RemoveWaypoint(Ref<TraficWaypoint> waypoint) {
    if (std::erase(_connectedWaypoints, waypoint) > 0) {
        UpdateConnections();
    }
}

void TraficWaypoint::UpdateConnectionsData(float subdividesPerUnit, float laneOffset) {
    segmentsSubdividesPerUnit = subdividesPerUnit;
    sidesOffset = laneOffset;
    UpdateConnections();
}

void TraficWaypoint::UpdateConnections() {
    ClearNull();
    for (TraficConnection& lane : _connections) {
        lane.UpdateData(segmentsSubdividesPerUnit, sidesOffset);
    }

    for (const Ref<TraficWaypoint>& neighbour : _connectedWaypoints) {
        // Lanes that survived were refreshed above, so only neighbours without one get a new lane.
        // The pointer is just tested, as `emplace_back` may move the lanes.
        if (LaneTo(neighbour) == nullptr) {
            _connections.emplace_back(this, neighbour, segmentsSubdividesPerUnit, sidesOffset);
        }
    }
}

void TraficWaypoint::ClearNull() {
    // Neighbours go first, because lanes are then judged against that list.
    RemoveEmpty(_connectedWaypoints);
    std::erase_if(_connections, [this](const TraficConnection& lane) {
        return !IsNeighbour(lane.connectedWaypoint());
    });
}

std::pair<const TraficConnection*, TraficSegment>
TraficWaypoint::GetClosestConnectionAndSegment(Vector3 point) const {
    if (_connections.empty()) {
        return {};
    }

    // Lanes are compared by the far end of their closest segment, not by the distance to the
    // segment itself. The returned pointer goes stale once lanes are added or removed.
    const auto lane = std::ranges::min_element(_connections, {}, [point](const auto& candidate) {
        return glm::distance(candidate.ClosestSegment(point).end(), point);
    });
    return {&*lane, lane->ClosestSegment(point)};
}

TraficSegment
TraficWaypoint::GetClosestSegmentOnConnectionWithWaypoint(Vector3 point,
                                                          Ref<TraficWaypoint> waypoint) const {
    const TraficConnection* lane = LaneTo(waypoint);
    return lane != nullptr ? lane->ClosestSegment(point) : TraficSegment();
}

bool TraficWaypoint::IsNeighbour(Ref<TraficWaypoint> waypoint) const {
    return std::ranges::find(_connectedWaypoints, waypoint) != _connectedWaypoints.end();
}

const TraficConnection* TraficWaypoint::LaneTo(Ref<TraficWaypoint> waypoint) const {
    // Searches from the back, so the newest lane wins if two lead to the same waypoint.
    const auto lane = std::ranges::find(_connections.rbegin(), _connections.rend(), waypoint,
                                        &TraficConnection::connectedWaypoint);
    return lane != _connections.rend() ? &*lane : nullptr;
}

} // namespace game
