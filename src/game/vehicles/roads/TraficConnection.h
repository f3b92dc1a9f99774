#pragma once

#include "game/vehicles/roads/TraficSegment.h"

namespace game {

/// A one-way lane from a waypoint to a neighbour, on the right-hand side of the line between them.
class TraficConnection {
public:
    /// Content describes a lane only to bend it.
    static void Describe(Type<TraficConnection>& type);

    TraficConnection() = default;
    TraficConnection(Ref<TraficWaypoint> waypoint, Ref<TraficWaypoint> connectedWaypoint,
                     float segmentsSubdividesPerUnit, float sidesOffset);

    void UpdateData(float segmentsSubdividesPerUnit, float sidesOffset);

    /// Without `force`, only when one of its ends has moved. The new segments lead nowhere yet.
    void RecalculateSegments(bool force);

    /// Chains its segments, and the last onto every lane that goes on, but not the one back.
    void ConnectSegments();

    Vector3 GetOffset() const;
    Vector3 GetStartPosition() const;
    Vector3 GetEndPosition() const;

    /// An estimate of its length.
    float GetDistance() const;

    /// The point that bends it.
    Vector3 GetMiddlePointPos() const { return CachedMiddle() + _middleOffset; }
    void SetMiddlePointPos(Vector3 worldPos);

    /// The one that ends nearest to the point.
    const TraficSegment& ClosestSegment(Vector3 point) const;

    Ref<TraficWaypoint> waypoint() const { return _waypoint; }
    Ref<TraficWaypoint> connectedWaypoint() const { return _connectedWaypoint; }
    const TraficSegment::List& segments() const { return _segments; }
    Vector3 middleOffset() const { return _middleOffset; }

private:
    void CalculateSegments(float segmentsPerUnit);
    Vector3 CachedMiddle() const { return (_cachedStartPos + _cachedEndPos) / 2.0f; }
    Vector3 PointAt(float t) const;

    inline static Resettable<int> globalSegmentsLastID;

    Ref<TraficWaypoint> _waypoint;
    Ref<TraficWaypoint> _connectedWaypoint;
    Vector3 _middleOffset;
    float _segmentsSubdivides = 1;
    float _sidesOffset = 0;

    Vector3 _cachedStartPos;
    Vector3 _cachedEndPos;
    TraficSegment::List _segments;
    std::vector<std::shared_ptr<TraficSegment::List>> _nextLists; ///< One for each segment.
};

} // namespace game
