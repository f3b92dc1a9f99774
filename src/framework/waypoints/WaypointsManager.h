#pragma once

#include "framework/waypoints/Waypoint.h"

#include <memory>
#include <optional>

namespace Nerith::Core {

/// A route through the waypoints below it, straight or smoothed. It moves nothing: it tells each
/// unit on it where to head next, and raises events as they get there.
class WaypointsManager final : public Component {
public:
    /// Something that is following the route.
    struct ConnectedUnit {
        static void Describe(Type<ConnectedUnit>& type);

        /// Where it should head: along the curve if the published route has one.
        Vector3 GetCurrentPosition() const;

        Ref<Node> unit;
        float radiusTrigger = 0; ///< How near counts as there. At 0 it never gets anywhere.
        int waypointNumber = 0;  ///< Of the waypoint after the one it is heading for.
        int segmentNumber = 0;
        Ref<Waypoint> waypoint;
        Vector3 offset; ///< Added to every target.
        Vector3 pointPosition;
        Vector3 segmentPosition;
        bool endWay = false;
    };

    using Unit = std::shared_ptr<ConnectedUnit>;

    static void Describe(Type<WaypointsManager>& type);

    /// The route that was created last.
    inline static Ref<WaypointsManager> Instance;

    /// Takes the active waypoints below it as the route, and numbers their names.
    void UpdateWaypoints();
    void RemoveWaypoint(Ref<Waypoint> waypoint);
    void OnWaypointMoved();

    /// It joins at the nearest waypoint that lies further from the route's start than it does. If
    /// there is none, its way is at an end.
    void AddUnit(Ref<Node> unitObject, std::optional<Vector3> offsetPoint = {},
                 bool notSetWaypoint = false);

    /// Null for a node that is not on the route.
    Unit GetUnit(Ref<Node> unitObject) const;

    /// The one that it is heading for; empty before it has been given any.
    Ref<Waypoint> GetNextWaypoint(const Unit& unit) const;

    bool useCurvedPath = false;

    Event<const Unit&> OnWaypointMove; ///< In every physics step.
    Event<const Unit&> OnWaypoint;
    Event<const Unit&> OnSegment;
    Event<const Unit&> OnEndWay;

    std::vector<Unit> connectedUnits;
    std::vector<Ref<Waypoint>> waypoints;
    std::vector<Vector3> waypointsSegments;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

    void UpdateSegments();
    void ApplyUnitSettings(const Unit& unit, Ref<Node> unitObject);
    Ref<Waypoint> GetStartWaypoint(Vector3 target) const;
    int GetIndexWaypoint(Ref<Waypoint> waypoint) const;
    bool HasWaypoint(int index) const;
    void SetNextWaypoint(const Unit& unit);
    void SetNextSegment(const Unit& unit);
    static void SetPointPosition(const Unit& unit, Vector3 position);
    static void SetOffset(const Unit& unit, Vector3 offset);
    void Finish(const Unit& unit);
    void Processed();
    void ProcessedUnit(const Unit& unit);
};

} // namespace Nerith::Core
