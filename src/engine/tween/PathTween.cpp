/*
 * Moves a node along a route measured by length, optionally turning it to face the way ahead.
 * Begin builds the route from the node's position at that moment, so the route is not usable
 * earlier. Show then turns eased time into a distance, places the node and reports the waypoints
 * passed.
 */
#include "engine/tween/PathTween.h"

#include "engine/tween/Tweens.h"

namespace engine::tween {

PathTween::PathTween(Ref<Node> node, reach::Pose pose, std::span<const Vector3> waypoints,
                     float duration, PathType type)
    : Playback(node, duration),
      _pose(pose),
      _waypoints(waypoints.begin(), waypoints.end()),
      _type(type) {}

void PathTween::SetLookAhead(float fraction) {
    constexpr float shortest = 0.001f;
    _lookAhead = Clamp(fraction, shortest, 1);
}

void PathTween::Begin() {
    const Vector3 start = _pose.GetPosition(*Target());
    RecycledVector<Vector3> points = _waypoints;
    if (isRelative) {
        for (Vector3& point : points) {
            point += start;
        }
    }
    // A waypoint already at the start is not doubled. Otherwise the start goes in front, and
    // waypoint 0 becomes point 1 of the route.
    if (points.empty() || !Approximately(points.front(), start)) {
        points.insert(points.begin(), start);
        _firstWaypointOnRoute = 1;
    }
    _route = Route(std::move(points), _type);
}

void PathTween::Show(float t, int increments) {
    const float distance = Eased(t) * _route.Length();
    Place(distance, increments);
    ReportWaypoints(distance);
}

// Goes to Place rather than Show, so that rewinding reports no waypoint.
void PathTween::ShowRewound() {
    _nextWaypoint = 0;
    Place(0, 0);
}

void PathTween::Place(float distance, int increments) {
    // Each incremental loop begins where the last ended: on a route from x = 0 to x = 10, two
    // earlier loops add 20.
    const Vector3 span = _route.PointAt(infinity) - _route.PointAt(0);
    _pose.SetPosition(*Target(), _route.PointAt(distance) + span * static_cast<float>(increments));
    if (_lookAhead) {
        Face(distance, *_lookAhead);
    }
}

void PathTween::Face(float distance, float lookAhead) {
    // At the very end there is nothing ahead, so the last stretch gives the direction.
    constexpr float lastStretch = 0.001f;
    const float length = _route.Length();
    // With a length of 10, a distance of 10 is drawn back to 9.99.
    const float from = Clamp(distance, 0, length * (1 - lastStretch));

    const Vector3 ahead = _route.PointAt(from + lookAhead * length) - _route.PointAt(from);
    // Where the points coincide there is no direction, and the rotation stays as it was.
    if (Normalized(ahead) != Vector3(0)) {
        _pose.SetRotation(*Target(), LookRotation(ahead));
    }
}

void PathTween::ReportWaypoints(float distance) {
    // The callback may end the tween, so every condition is tested again for each waypoint. The
    // counter moves on before the call, so a waypoint is not repeated from inside it.
    while (FindExtras() != nullptr && IsLive() && _nextWaypoint < _waypoints.size() &&
           _route.DistanceTo(_firstWaypointOnRoute + _nextWaypoint) <= distance) {
        FindExtras()->onWaypoint(static_cast<int>(_nextWaypoint++));
    }
}

Tween Path(Ref<Node> node, std::span<const Vector3> points, float duration, PathType type) {
    return Tweens::Make<PathTween>(node, reach::worldPose, points, duration, type);
}

Tween LocalPath(Ref<Node> node, std::span<const Vector3> points, float duration, PathType type) {
    return Tweens::Make<PathTween>(node, reach::localPose, points, duration, type);
}

} // namespace engine::tween
