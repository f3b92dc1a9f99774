#pragma once

#include "game/vehicles/roads/TraficConnection.h"

namespace game {

/// A place on a road, with a lane to each of its neighbours. The controller above it has its lanes
/// built and linked, whether it is active or not.
class TraficWaypoint final : public Component {
public:
    static void Describe(Type<TraficWaypoint>& type);

    /// Makes its links two-way, and builds its lanes.
    void InitWaypoint();
    void ConnectSegments();

    /// Each of these rebuilds the lanes, which then lead nowhere until they are linked again.
    void AddWaypoint(Ref<TraficWaypoint> waypoint);
    void RemoveWaypoint(Ref<TraficWaypoint> waypoint);
    void UpdateConnectionsData(float subdividesPerUnit, float laneOffset);
    void UpdateConnections();

    /// Forgets the neighbours that are gone, and the lanes that lead to no neighbour.
    void ClearNull();

    bool IsWaypointActive() const { return GetNode()->IsActive(); }
    const std::vector<TraficConnection>& connections() const { return _connections; }

    /// Without lanes: null, and an empty segment.
    std::pair<const TraficConnection*, TraficSegment>
    GetClosestConnectionAndSegment(Vector3 point) const;

    /// An empty segment when no lane leads to that waypoint.
    TraficSegment GetClosestSegmentOnConnectionWithWaypoint(Vector3 point,
                                                            Ref<TraficWaypoint> waypoint) const;

private:
    void OnTeardown() override;

    bool IsNeighbour(Ref<TraficWaypoint> waypoint) const;
    const TraficConnection* LaneTo(Ref<TraficWaypoint> waypoint) const;

    std::vector<Ref<TraficWaypoint>> _connectedWaypoints;
    std::vector<TraficConnection> _connections;
    float sidesOffset = 0.5f;
    float segmentsSubdividesPerUnit = 1;
};

} // namespace game
