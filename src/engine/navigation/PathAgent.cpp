/*
 * Walks a node along the corners of a path, some distance each frame. A search is only flagged
 * when asked for; the next frame step drops the old path, finds the new one and starts on it at
 * once, with `_nextCorner` as the progress.
 */
#include "engine/navigation/PathAgent.h"

#include "engine/base/Time.h"

namespace engine {

SKERRY_REGISTER(PathAgent);

void PathAgent::Describe(Type<PathAgent>& type) {
    type.Field("speed", &PathAgent::speed);
    type.Field("turnSpeed", &PathAgent::turnSpeed);
    type.Field("areaMask", &PathAgent::areaMask);
}

void PathAgent::SearchPath() {
    _isPathPending = true;
}

bool PathAgent::HasReachedEndOfPath() const {
    // An empty path is not an arrival, but the end of a partial path is.
    return !_path.corners.empty() && _nextCorner == _path.corners.size();
}

void PathAgent::ClearPath() {
    _path.corners.clear();
    _nextCorner = 0;
    _isPathPending = false;
}

void PathAgent::OnFrame() {
    if (_isPathPending) {
        ClearPath();
        const auto start = NavMesh::SamplePosition(FeetPosition(), infinity, areaMask);
        const auto end = NavMesh::SamplePosition(destination, infinity, areaMask);
        if (start && end) {
            NavMesh::CalculatePath(*start, *end, areaMask, _path);
        }
    }
    if (_nextCorner < _path.corners.size()) {
        Walk(speed * Time::Delta());
    }
}

void PathAgent::Walk(float distance) {
    const Vector3 from = Position();
    Vector3 to = from;
    // Distance left at a corner carries over: 5 along legs of 3 and 4 passes the first corner and
    // stops 2 into the second leg.
    for (; _nextCorner < _path.corners.size(); ++_nextCorner) {
        const Vector3 corner = _path.corners[_nextCorner];
        const float leg = glm::distance(to, corner);
        to = MoveTowards(to, corner, distance);
        if (leg > distance) {
            break;
        }
        distance -= leg;
    }

    Node& node = *GetNode();
    node.SetPosition(to);
    // A step straight up or down, or none, has no heading, so the node keeps its rotation.
    if (const Vector3 heading = Normalized(Horizontal(to - from)); heading != Vector3()) {
        node.SetRotation(
            RotateTowards(node.Rotation(), LookRotation(heading), turnSpeed * Time::Delta()));
    }
}

} // namespace engine
