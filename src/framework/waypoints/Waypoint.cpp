/*
 * At its teardown a waypoint leaves its route: that of `currentManager`, or the published one when
 * it has none.
 */
#include "framework/waypoints/Waypoint.h"

#include "framework/waypoints/WaypointsManager.h"

namespace Nerith::Core {

SKERRY_REGISTER(Waypoint);

void Waypoint::Describe(Type<Waypoint>& type) {
    type.Field("currentManager", &Waypoint::currentManager);
}

void Waypoint::OnTeardown() {
    if (const auto route = currentManager ? currentManager : WaypointsManager::Instance) {
        route->RemoveWaypoint(this);
    }
}

} // namespace Nerith::Core
