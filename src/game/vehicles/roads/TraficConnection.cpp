/*
 * Shapes a one-way lane as a quadratic curve, shifted sideways from the line between two
 * waypoints, and cuts it into numbered segments. Work goes in two steps: the segments of all lanes
 * have to exist before ConnectSegments runs, since it reads the first segment of each lane that
 * goes on from the far end. A rebuild through UpdateData, RecalculateSegments or SetMiddlePointPos
 * replaces the segments and their lists, so links have to be made again afterwards.
 */
#include "game/vehicles/roads/TraficConnection.h"

#include "framework/functions/GraphicFunctions.h"
#include "game/vehicles/roads/TraficWaypoint.h"

namespace game {

void TraficConnection::Describe(Type<TraficConnection>& type) {
    type.Field("_waypoint", &TraficConnection::_waypoint).Required();
    type.Field("_connectedWaypoint", &TraficConnection::_connectedWaypoint).Required();
    type.Field("_middleOffset", &TraficConnection::_middleOffset);
}

TraficConnection::TraficConnection(Ref<TraficWaypoint> waypoint,
                                   Ref<TraficWaypoint> connectedWaypoint,
                                   float segmentsSubdividesPerUnit, float sidesOffset)
    : _waypoint(waypoint), _connectedWaypoint(connectedWaypoint) {
    UpdateData(segmentsSubdividesPerUnit, sidesOffset);
}

void TraficConnection::UpdateData(float segmentsSubdividesPerUnit, float sidesOffset) {
    _segmentsSubdivides = segmentsSubdividesPerUnit;
    _sidesOffset = sidesOffset;
    RecalculateSegments(true);
}

void TraficConnection::RecalculateSegments(bool force) {
    if (!_connectedWaypoint) {
        return;
    }

    const Vector3 start = _waypoint->Position();
    const Vector3 end = _connectedWaypoint->Position();
    if (force || !Approximately(start, _cachedStartPos) || !Approximately(end, _cachedEndPos)) {
        // The cache is set before the segments are cut, because the curve's middle point is worked
        // out from the cached ends.
        _cachedStartPos = start;
        _cachedEndPos = end;
        CalculateSegments(_segmentsSubdivides);
    }
}

void TraficConnection::CalculateSegments(float segmentsPerUnit) {
    // At one segment per unit, a lane of 2.2 gets 2 segments and one of 0.3 rounds to 0, raised to
    // 1. The minimum keeps the division valid and gives each lane a first segment for others to
    // link to.
    const int count = std::max(1, RoundToInt(GetDistance() * segmentsPerUnit));
    const auto joint = [&](int index) {
        return PointAt(static_cast<float>(index) / static_cast<float>(count));
    };

    _segments.clear();
    _nextLists.clear();
    for (int index = 0; index < count; ++index) {
        // The segment receives its list while that is still empty; ConnectSegments fills it later
        // through the pointer kept here.
        _nextLists.push_back(std::make_shared<TraficSegment::List>());
        _segments.emplace_back(joint(index), joint(index + 1), ++*globalSegmentsLastID,
                               _connectedWaypoint, _nextLists.back());
    }
}

void TraficConnection::ConnectSegments() {
    // With three segments, the first two lists get one entry each and the third gets the onward
    // lanes. Nothing is cleared here, so a second call without a rebuild would add the links
    // twice.
    for (std::size_t index = 1; index < _segments.size(); ++index) {
        _nextLists[index - 1]->push_back(_segments[index]);
    }
    for (const TraficConnection& onward : _connectedWaypoint->connections()) {
        // Leaving out the lane back rules out turning round at a waypoint. At a dead end the last
        // list stays empty, which ends a search branch.
        if (onward._connectedWaypoint != _waypoint) {
            _nextLists.back()->push_back(onward._segments.front());
        }
    }
}

Vector3 TraficConnection::GetOffset() const {
    const Vector3 direction = Normalized(_connectedWaypoint->Position() - _waypoint->Position());
    // The lane back has the opposite direction, so its offset falls on the other side: with 0.5,
    // the two are 1 apart. Waypoints in the same place give no direction, hence the fixed axis.
    return _sidesOffset * (direction == Vector3() ? axis::right : RightHandOf(direction));
}

Vector3 TraficConnection::GetStartPosition() const {
    return _waypoint->Position() + GetOffset();
}

Vector3 TraficConnection::GetEndPosition() const {
    return _connectedWaypoint->Position() + GetOffset();
}

float TraficConnection::GetDistance() const {
    const Vector3 halfway = PointAt(0.5f);
    // Two chords through the curve's halfway point, so a bent lane comes out slightly short.
    return glm::distance(GetStartPosition(), halfway) + glm::distance(halfway, GetEndPosition());
}

void TraficConnection::SetMiddlePointPos(Vector3 worldPos) {
    // Kept relative to the midpoint of the ends, so that the bend moves along with them.
    _middleOffset = worldPos - CachedMiddle();
    RecalculateSegments(true);
}

const TraficSegment& TraficConnection::ClosestSegment(Vector3 point) const {
    // The result is dereferenced unchecked, so the lane must have its segments by now.
    return *std::ranges::min_element(_segments, {}, [point](const TraficSegment& segment) {
        return glm::distance(segment.end(), point);
    });
}

Vector3 TraficConnection::PointAt(float t) const {
    return GraphicFunctions::GetQuadraticCoordinates(
        GetStartPosition(), GetMiddlePointPos() + GetOffset(), GetEndPosition(), t);
}

} // namespace game
