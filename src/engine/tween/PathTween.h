#pragma once

#include "engine/tween/Playback.h"
#include "engine/tween/Reach.h"
#include "engine/tween/Route.h"

#include <optional>
#include <span>
#include <vector>

namespace engine::tween {

/// Carries a node from where it is through a list of waypoints.
class PathTween final : public Playback {
public:
    PathTween(Ref<Node> node, reach::Pose pose, std::span<const Vector3> waypoints, float duration,
              PathType type);

    void SetLookAhead(float fraction);

private:
    void Begin() override;
    float Distance() const override { return _route.Length(); }
    void Show(float t, int increments) override;
    void ShowRewound() override;
    void OnNewLoop() override { _nextWaypoint = 0; }

    void Place(float distance, int increments);
    void Face(float distance, float lookAhead);
    void ReportWaypoints(float distance);

    reach::Pose _pose;
    RecycledVector<Vector3> _waypoints;
    PathType _type;
    std::optional<float> _lookAhead;

    Route _route;
    std::size_t _firstWaypointOnRoute = 0; ///< 1 when the route starts before the waypoints.
    std::size_t _nextWaypoint = 0;
};

} // namespace engine::tween
