/*
 * Turns a destination into a list of corners and, frame by frame, into move directions for the
 * body. SetDestination places the end point, searches a path and sets the running flag; OnFrame
 * then steers, passes corners or arrives, and afterwards lets avoidance and the repath timer act.
 * The body must be set through SetMoveable before a destination is asked for. Arrival and failure
 * both end in StopPath, so `destinationReached` is what tells them apart.
 */
#include "framework/movement/NavmeshNavigator.h"

namespace Nerith::Core {

SKERRY_REGISTER(NavmeshNavigator);

void NavmeshNavigator::Describe(Type<NavmeshNavigator>& type) {
    type.Field("_moveable", &NavmeshNavigator::_moveable);
    type.Field("NavMeshMask", &NavmeshNavigator::NavMeshMask);
    type.Field("repathDelay", &NavmeshNavigator::repathDelay);
    type.Field("pathCollisionRadius", &NavmeshNavigator::pathCollisionRadius);
    type.Field("distanceToReachPath", &NavmeshNavigator::distanceToReachPath);
    type.Field("enableAvoidance", &NavmeshNavigator::enableAvoidance);
    type.Field("randomPriority", &NavmeshNavigator::randomPriority);
    type.Operation("SetDestination", &NavmeshNavigator::SetDestination);
    type.Operation("StopPath", &NavmeshNavigator::StopPath);
}

void NavmeshNavigator::SetMoveable(Ref<IMoveable> host) {
    _moveableInterface = host;

    _agent = GetNode()->FindOrAdd<AvoidanceAgent>();
    // With neither bound above 0 the agent keeps the priority it already has.
    if (randomPriority.x > 0 || randomPriority.y > 0) {
        _agent->priority = Random::Shared().Range(randomPriority.x, randomPriority.y);
    }
    SetEnabled(true);
}

bool NavmeshNavigator::SetDestination(Vector3 destination, float sampleDistance,
                                      float customReachDistance) {
    // Compares with the destination as asked for, not as sampled. After a failed search or an
    // early stop both flags are false, so the same destination is searched again.
    if (Approximately(destination, _pathDestination) && (pathIsRunning || destinationReached)) {
        return true;
    }

    _customReachDistance = customReachDistance;
    destinationReached = false;
    _pathDestination = destination;
    _currentRepathTime = 0;

    if (const std::optional<Vector3> placed = PlaceDestination(destination, sampleDistance)) {
        _sampledPathDestination = *placed;
        if (StartPath()) {
            return true;
        }
    }
    StopPath();
    return false;
}

bool NavmeshNavigator::IsDestinationReachable(Vector3 destination, float sampleDistance) const {
    const std::optional<Vector3> end = PlaceDestination(destination, sampleDistance);
    // The body is looked up only once the destination has been placed, which saves a search of
    // unlimited range.
    const std::optional<Vector3> start = end ? PlaceBody() : std::nullopt;
    return start && NavMesh::IsReachable(*start, *end, NavMeshMask);
}

std::optional<Vector3> NavmeshNavigator::GetNavmeshSampledPosition(Vector3 position,
                                                                   float sampleDistance) const {
    return sampleDistance > 0 ? NavMesh::SamplePosition(position, sampleDistance, NavMeshMask)
                              : std::nullopt;
}

float NavmeshNavigator::GetCurrentPathDistance() const {
    if (!pathIsRunning) {
        return -infinity;
    }

    float distance = 0;
    Vector3 from = _moveableInterface->GetPosition();
    for (const Vector3& corner : RemainingCorners()) {
        // The exchange yields the previous point and moves `from` on to this corner. A body at 0
        // with corners at 3 and 7 on a line adds 3, then 4.
        distance += glm::distance(std::exchange(from, corner), corner);
    }
    return distance;
}

std::span<const Vector3> NavmeshNavigator::RemainingCorners() const {
    // Without a running path the offset equals the size, which gives an empty span. The span views
    // the stored path, so a new search makes it stale.
    return std::span(_currentPath).subspan(pathIsRunning ? _pathCurrentStep : _currentPath.size());
}

void NavmeshNavigator::StopPath() {
    if (_moveableInterface) {
        _moveableInterface->SetMoveDirection({});
    }
    pathIsRunning = false;
    _customReachDistance = 0;
}

void NavmeshNavigator::OnCreate() {
    if (_moveable) {
        SetMoveable(_moveable);
    }
}

void NavmeshNavigator::OnFrame() {
    if (!pathIsRunning) {
        return;
    }

    const float distance = glm::distance(_moveableInterface->GetPosition(), _pathCurrentPoint);
    const float reach = _customReachDistance != 0 ? _customReachDistance : distanceToReachPath;
    // The reach is tested before the corner radius, but both can end the walk: with a custom reach
    // of 0.1 and a radius of 0.3, a body 0.25 from the end goes on to PassCorner, which arrives
    // too.
    if (IsOnLastLeg() && distance < reach) {
        Arrive();
    } else if (distance > pathCollisionRadius) {
        SteerToCorner(distance);
    } else {
        PassCorner();
    }

    // Asked again because arriving has just stopped the path; avoidance would otherwise set a
    // direction on a body that was told to stand still.
    if (pathIsRunning) {
        AvoidOthers();
        RepathWhenDue();
    }
}

std::optional<Vector3> NavmeshNavigator::PlaceDestination(Vector3 destination,
                                                          float sampleDistance) const {
    return sampleDistance > 0 ? GetNavmeshSampledPosition(destination, sampleDistance)
                              : destination;
}

std::optional<Vector3> NavmeshNavigator::PlaceBody() const {
    return GetNavmeshSampledPosition(_moveableInterface->GetPosition(), infinity);
}

bool NavmeshNavigator::StartPath() {
    const std::optional<Vector3> start = PlaceBody();
    if (!start ||
        !NavMesh::CalculatePath(*start, _sampledPathDestination, NavMeshMask, _candidatePath)) {
        return false;
    }

    // Swapped only after the search succeeded, so a failed repath leaves the corners and the
    // current step untouched.
    std::swap(_currentPath, _candidatePath.corners);
    // Corner 0 is the start of the path at the body, so the first corner to walk to is 1.
    _pathCurrentStep = 1;
    _pathCurrentPoint = _currentPath[_pathCurrentStep];
    pathIsRunning = true;
    return true;
}

void NavmeshNavigator::SteerToCorner(float distance) {
    constexpr float slowestApproach = 0.45f;

    const Vector3 direction = ClampLength(_pathCurrentPoint - _moveableInterface->GetPosition(), 1);
    // Within a distance of 1 the direction is itself shorter than 1, so on the last leg both
    // factors slow the body: 0.7 away gives 0.7 * 0.7 = 0.49, while 2 away gives full speed.
    const float pace = IsOnLastLeg() ? Clamp(distance, slowestApproach, 1) : 1;
    _moveableInterface->SetMoveDirection(direction * pace);
}

void NavmeshNavigator::PassCorner() {
    if (IsOnLastLeg()) {
        Arrive();
    } else {
        // The new corner is steered to from the next frame on; until then the body keeps its
        // direction.
        _pathCurrentPoint = _currentPath[++_pathCurrentStep];
    }
}

void NavmeshNavigator::Arrive() {
    destinationReached = true;
    StopPath();
}

/// The agent's velocity takes the direction's place, and so also that of the slowing at the end.
void NavmeshNavigator::AvoidOthers() {
    constexpr float slowestAvoiding = 0.1f;
    if (!enableAvoidance) {
        return;
    }

    const Vector3 desired = _moveableInterface->GetDesiredVelocity();
    _agent->SetDesiredVelocity(desired);
    if (!_agent->locked && glm::length(desired) > slowestAvoiding) {
        // The velocity is used as a direction, so any speed of 1 or more becomes full strength:
        // (3, 0, 0) turns into (1, 0, 0), while (0.5, 0, 0) stays at half.
        _moveableInterface->SetMoveDirection(ClampLength(_agent->Velocity(), 1));
    }
}

void NavmeshNavigator::RepathWhenDue() {
    if (repathDelay == 0) {
        return;
    }

    _currentRepathTime += Time::Delta();
    if (_currentRepathTime > repathDelay) {
        _currentRepathTime = 0;
        // Searches from where the body is now to the end point sampled earlier. The result can be
        // ignored, since a failure keeps the old path and the timer tries again.
        StartPath();
    }
}

} // namespace Nerith::Core
