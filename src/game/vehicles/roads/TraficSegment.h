#pragma once

#include "game/Prelude.h"

#include <memory>
#include <span>
#include <vector>

namespace game {

class TraficWaypoint;

/// A short straight piece of a lane. Its copies all see the same list of what follows it.
class TraficSegment {
public:
    using List = std::vector<TraficSegment>;

    TraficSegment() = default;

    /// The lane owns `next`, since on a loop a segment would otherwise keep itself alive.
    TraficSegment(Vector3 start, Vector3 end, int id, Ref<TraficWaypoint> connectedWaypoint,
                  std::weak_ptr<const List> next)
        : _start(start),
          _end(end),
          _id(id),
          _connectedWaypoint(connectedWaypoint),
          _nextSegments(std::move(next)) {}

    Vector3 start() const { return _start; }
    Vector3 end() const { return _end; }
    Vector3 middle() const { return (_start + _end) / 2.0f; }
    Vector3 direction() const { return Normalized(_end - _start); }
    float lenght() const { return glm::distance(_start, _end); }
    int id() const { return _id; }

    /// Where its lane ends.
    Ref<TraficWaypoint> connectedWaypoint() const { return _connectedWaypoint; }

    /// What a car may drive onto from here. Good until the lane is rebuilt.
    std::span<const TraficSegment> nextSegments() const {
        const std::shared_ptr<const List> next = _nextSegments.lock();
        return next ? std::span(*next) : std::span<const TraficSegment>();
    }

    bool EndsWith(const TraficSegment& other) const { return Approximately(_end, other._end); }

private:
    Vector3 _start;
    Vector3 _end;
    int _id = 0;
    Ref<TraficWaypoint> _connectedWaypoint;
    std::weak_ptr<const List> _nextSegments;
};

/// Level, of length 1, and to the right of one who travels this way.
inline Vector3 RightHandOf(Vector3 direction) {
    return Normalized(Vector3(direction.z, 0, -direction.x));
}

} // namespace game
