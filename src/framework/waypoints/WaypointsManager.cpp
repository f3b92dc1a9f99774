/*
 * Keeps the ordered waypoints of a route and the list of units following it. `AddUnit` picks where
 * a unit joins and gives it its first target. From then on each physics step raises
 * `OnWaypointMove`, compares the unit's position with its targets, and raises `OnWaypoint` or
 * `OnSegment` on arrival. The manager listens to these two itself, and so hands out the next
 * target. When the waypoints run out, `OnEndWay` leads to `Finish`, and the unit is passed over
 * afterwards.
 */
#include "framework/waypoints/WaypointsManager.h"

#include "framework/functions/Extensions.h"

namespace Nerith::Core {

void WaypointsManager::ConnectedUnit::Describe(Type<ConnectedUnit>& type) {
    type.Field("unit", &ConnectedUnit::unit);
    type.Field("radiusTrigger", &ConnectedUnit::radiusTrigger);
    type.Field("waypointNumber", &ConnectedUnit::waypointNumber);
    type.Field("segmentNumber", &ConnectedUnit::segmentNumber);
    type.Field("waypoint", &ConnectedUnit::waypoint);
    type.Field("offset", &ConnectedUnit::offset);
    type.Field("pointPosition", &ConnectedUnit::pointPosition);
    type.Field("segmentPosition", &ConnectedUnit::segmentPosition);
    type.Field("endWay", &ConnectedUnit::endWay);
}

Vector3 WaypointsManager::ConnectedUnit::GetCurrentPosition() const {
    return Instance && Instance->useCurvedPath ? segmentPosition : pointPosition;
}

SKERRY_REGISTER(WaypointsManager);

void WaypointsManager::Describe(Type<WaypointsManager>& type) {
    type.Field("useCurvedPath", &WaypointsManager::useCurvedPath);
    type.Field("OnWaypointMove", &WaypointsManager::OnWaypointMove);
    type.Field("OnWaypoint", &WaypointsManager::OnWaypoint);
    type.Field("OnSegment", &WaypointsManager::OnSegment);
    type.Field("OnEndWay", &WaypointsManager::OnEndWay);
    type.Field("connectedUnits", &WaypointsManager::connectedUnits);
    type.Operation("UpdateWaypoints", &WaypointsManager::UpdateWaypoints);
    type.Operation("OnWaypointMoved", &WaypointsManager::OnWaypointMoved);
}

// Names count from 1 and indices from 0, so "Waypoint 1" is `waypoints[0]`.
void WaypointsManager::UpdateWaypoints() {
    waypoints = FindAllInChildren<Waypoint>();
    for (std::size_t index = 0; index < waypoints.size(); ++index) {
        waypoints[index]->GetNode()->SetName(fmt::format("Waypoint {}", index + 1));
        waypoints[index]->currentManager = this;
    }
    UpdateSegments();
}

void WaypointsManager::RemoveWaypoint(Ref<Waypoint> waypoint) {
    std::erase(waypoints, waypoint);
    UpdateSegments();
}

void WaypointsManager::OnWaypointMoved() {
    UpdateSegments();
}

void WaypointsManager::AddUnit(Ref<Node> unitObject, std::optional<Vector3> offsetPoint,
                               bool notSetWaypoint) {
    const Unit unit = std::make_shared<ConnectedUnit>();
    ApplyUnitSettings(unit, unitObject);
    // The unit is listed before its first target is set, because that can already raise
    // `OnEndWay`, whose listeners can then find it with `GetUnit`. The offset also comes first,
    // since it is added when a target is set, not when it is read.
    connectedUnits.push_back(unit);
    if (offsetPoint) {
        SetOffset(unit, *offsetPoint);
    }

    if (!notSetWaypoint) {
        SetNextWaypoint(unit);
        if (useCurvedPath) {
            SetNextSegment(unit);
        }
    }
}

WaypointsManager::Unit WaypointsManager::GetUnit(Ref<Node> unitObject) const {
    const auto found = std::ranges::find_if(
        connectedUnits, [&](const Unit& unit) { return unit->unit == unitObject; });
    return found != connectedUnits.end() ? *found : nullptr;
}

// `waypointNumber` is already one past the target: at 3, the unit is heading for `waypoints[2]`.
Ref<Waypoint> WaypointsManager::GetNextWaypoint(const Unit& unit) const {
    const int index = unit->waypointNumber - 1;
    return HasWaypoint(index) ? waypoints[index] : nullptr;
}

void WaypointsManager::OnCreate() {
    Instance = this;
    UpdateWaypoints();

    // Already now, since a unit's way can end in the very call that adds it.
    OnEndWay.Add(this, &WaypointsManager::Finish);
}

void WaypointsManager::OnFirstFrame() {
    OnWaypoint.Add(this, &WaypointsManager::SetNextWaypoint);
    if (useCurvedPath) {
        OnSegment.Add(this, &WaypointsManager::SetNextSegment);
    }
}

void WaypointsManager::OnPhysicsStep() {
    Processed();
}

void WaypointsManager::UpdateSegments() {
    constexpr float segmentLength = 0.25f;

    // Waypoints that are gone must be dropped before the loop below asks each one for its
    // position.
    RemoveEmpty(waypoints);
    waypointsSegments.clear();
    for (const Ref<Waypoint>& waypoint : waypoints) {
        waypointsSegments.push_back(waypoint->GetPosition());
    }
    if (useCurvedPath) {
        waypointsSegments = Extensions::GetCurvedPath(waypointsSegments, segmentLength);
    }
}

// With no waypoint to join at, the number becomes -1, which `HasWaypoint` refuses, so that
// `SetNextWaypoint` ends the way at once.
void WaypointsManager::ApplyUnitSettings(const Unit& unit, Ref<Node> unitObject) {
    unit->unit = unitObject;
    unit->waypoint = GetStartWaypoint(unitObject->Position());
    unit->waypointNumber = GetIndexWaypoint(unit->waypoint);
}

// Distances are measured straight from the first waypoint, not along the route. With waypoints at
// 0, 10 and 20 on a line, a unit at 12 gets the one at 20, although 10 is nearer, and a unit at 4
// gets the one at 10. The first waypoint itself is never chosen, as its distance from the start is
// 0.
Ref<Waypoint> WaypointsManager::GetStartWaypoint(Vector3 target) const {
    Ref<Waypoint> nearest;
    float least = infinity;
    for (const Ref<Waypoint>& waypoint : waypoints) {
        const Vector3 start = waypoints.front()->GetPosition();
        const Vector3 point = waypoint->GetPosition();
        if (glm::distance(point, start) > glm::distance(target, start) &&
            glm::distance(point, target) < least) {
            least = glm::distance(point, target);
            nearest = waypoint;
        }
    }
    return nearest;
}

int WaypointsManager::GetIndexWaypoint(Ref<Waypoint> waypoint) const {
    const auto found = std::ranges::find(waypoints, waypoint);
    return found != waypoints.end() ? static_cast<int>(found - waypoints.begin()) : -1;
}

bool WaypointsManager::HasWaypoint(int index) const {
    return index >= 0 && index < std::ssize(waypoints);
}

// With three waypoints and a number of 2, this targets `waypoints[2]` and leaves the number at 3.
// The next arrival finds no waypoint 3 and ends the way, keeping the old target.
void WaypointsManager::SetNextWaypoint(const Unit& unit) {
    if (!HasWaypoint(unit->waypointNumber)) {
        OnEndWay(unit);
        return;
    }
    unit->waypoint = waypoints[unit->waypointNumber++];
    SetPointPosition(unit, unit->waypoint->GetPosition() + unit->offset);
}

// After the last point of the curve the target simply stays; only the waypoints decide when the
// way ends.
void WaypointsManager::SetNextSegment(const Unit& unit) {
    const int next = unit->segmentNumber + 1;
    if (next >= 0 && next < std::ssize(waypointsSegments)) {
        unit->segmentNumber = next;
        unit->segmentPosition = waypointsSegments[next] + unit->offset;
    }
}

void WaypointsManager::SetPointPosition(const Unit& unit, Vector3 position) {
    unit->pointPosition = position;
}

void WaypointsManager::SetOffset(const Unit& unit, Vector3 offset) {
    unit->offset = offset;
}

// The unit remains in `connectedUnits`; the flag is what makes `ProcessedUnit` skip it.
void WaypointsManager::Finish(const Unit& unit) {
    unit->endWay = true;
    if (unit->unit) {
        Log::Info("{} end way.", unit->unit->Name());
    }
}

void WaypointsManager::Processed() {
    // By index and by copy, since listeners may add and remove units.
    for (std::size_t index = 0; index < connectedUnits.size(); ++index) {
        ProcessedUnit(Unit(connectedUnits[index]));
    }
}

void WaypointsManager::ProcessedUnit(const Unit& unit) {
    if (unit->endWay || !unit->unit) {
        return;
    }
    const auto isAt = [&](Vector3 point) {
        // The node is checked again here, since a listener called earlier in the same step may
        // have destroyed it.
        return unit->unit && glm::distance(unit->unit->Position(), point) < unit->radiusTrigger;
    };

    // Raised before the distances are taken, so a listener that moves the unit here can have it
    // arrive in this same step.
    OnWaypointMove(unit);
    if (isAt(unit->pointPosition)) {
        OnWaypoint(unit);
    }
    if (useCurvedPath && isAt(unit->segmentPosition)) {
        OnSegment(unit);
    }
}

} // namespace Nerith::Core
