#pragma once

#include "engine/graphics/LineRenderer.h"
#include "framework/movement/Character.h"
#include "framework/movement/GraphNavigationAI.h"
#include "framework/movement/NavmeshNavigator.h"
#include "framework/waypoints/WaypointsManager.h"
#include "game/Prelude.h"

namespace game {

/// A figure of the navigation gallery. It goes from stop to stop by the navigator or the graph
/// agent on its node, or round and round a waypoint route; with none of these, others steer it.
class GalleryWalker final : public Character {
public:
    static void Describe(Type<GalleryWalker>& type);

    /// How many stops it has really got to, or how many laps it has done.
    int Arrivals() const { return _arrivals; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Routine Navigate(Ref<NavmeshNavigator> navigator);
    Routine Glide(Ref<GraphNavigationAI> agent);
    Routine FollowRoute();
    Routine RestAt(Vector3 stop);
    void ShowPath(const NavmeshNavigator& navigator);

    std::vector<Vector3> _stops;
    Ref<WaypointsManager> _route;
    Ref<LineRenderer> _pathLine;
    int _arrivals = 0;
};

} // namespace game
