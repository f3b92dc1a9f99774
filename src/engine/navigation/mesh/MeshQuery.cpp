/*
 * Answers point and path queries on one mesh through Detour. A path search fills `_corridor` with
 * polygons, draws corners through them into `_corners`, and then copies those worth keeping to the
 * caller's path. Both arrays are reused, so one object can run only one path search at a time.
 * Point searches depend on the bounds last set.
 */
#include "engine/navigation/mesh/MeshQuery.h"

#include <recastnavigation/DetourNavMeshQuery.h>

namespace engine {
namespace {

constexpr int searchNodes = 8192;
constexpr float firstSearchRadius = 0.5f;

/// A point further than this from the mesh's bounds is searched for as if it lay this far.
constexpr float farthestSearch = 100;

dtQueryFilter FilterFor(int areaMask) {
    dtQueryFilter filter;
    // The flags have 16 bits, one for each area, so a mask of -1 becomes all 16. Bit n matches the
    // flag that `TileBuilder::Pack` gives to area n.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask));
    return filter;
}

} // namespace

MeshQuery::MeshQuery(const dtNavMesh& mesh) : _query(std::make_unique<dtNavMeshQuery>()) {
    _query->init(&mesh, searchNodes);
}

MeshQuery::~MeshQuery() = default;

/// The library searches a box, so its answer is sure only if it lies within that box's radius.
std::optional<MeshQuery::Spot> MeshQuery::Nearest(Vector3 position, float maxDistance,
                                                  int areaMask) const {
    const dtQueryFilter filter = FilterFor(areaMask);
    const Vector3 inBounds = _bounds.ClosestPoint(position);
    const Vector3 center = inBounds + ClampLength(position - inBounds, farthestSearch);
    // Reaches past the far side of the bounds from `center`, so that an infinite `maxDistance`
    // still ends the loop.
    const float wholeMesh = glm::distance(center, inBounds) + glm::length(_bounds.size) + 1;
    const float limit = std::min(maxDistance, wholeMesh);

    for (float radius = firstSearchRadius;; radius *= 2) {
        const Vector3 extents(std::min(radius, limit));
        Spot spot;
        _query->findNearestPoly(&center.x, &extents.x, &filter, &spot.polygon, &spot.point.x);

        // A box of radius 0.5 may return a point 0.7 away in its corner while a nearer one lies
        // 0.6 away, just outside a face. Such an answer is dropped, and the box of radius 1
        // settles it.
        if (spot.polygon != 0 && glm::distance(spot.point, center) <= extents.x) {
            const bool isNearEnough = glm::distance(spot.point, position) <= maxDistance;
            return isNearEnough ? std::optional(spot) : std::nullopt;
        }
        if (radius >= limit) {
            return std::nullopt;
        }
    }
}

// Both spots must come from this mesh. The path must arrive invalid and empty: it is left
// untouched when nothing is found, and corners are appended to it.
void MeshQuery::FindPath(const Spot& from, const Spot& to, int areaMask, NavMeshPath& path) {
    const dtQueryFilter filter = FilterFor(areaMask);
    int length = 0;
    _query->findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &filter,
                     _corridor.data(), &length, maxPolygons);
    if (length == 0) {
        return;
    }

    // For a goal that cannot be reached, Detour returns a corridor towards it, so the last polygon
    // tells the two cases apart.
    const bool arrives = _corridor[length - 1] == to.polygon;
    Vector3 end = to.point;
    if (!arrives) {
        _query->closestPointOnPoly(_corridor[length - 1], &to.point.x, &end.x, nullptr);
    }

    int cornerCount = 0;
    _query->findStraightPath(&from.point.x, &end.x, _corridor.data(), length, &_corners[0].x,
                             nullptr, nullptr, &cornerCount, maxCorners);
    if (cornerCount < 2) {
        _corners[0] = from.point;
        _corners[1] = end;
        cornerCount = 2;
    }

    // A full corner buffer may have been cut short, so it counts as partial.
    path.status = arrives && cornerCount < maxCorners ? PathStatus::Complete : PathStatus::Partial;
    TakeShortCuts(cornerCount, filter, path);
}

/// The corridor may pass the wrong side of a corner between tiles, which puts a kink in the path.
void MeshQuery::TakeShortCuts(int cornerCount, const dtQueryFilter& filter,
                              NavMeshPath& path) const {
    constexpr int furthestLook = 4;

    path.corners.push_back(_corners[0]);
    for (int at = 0; at < cornerCount - 1;) {
        int next = std::min(at + furthestLook, cornerCount - 1);
        // From corner 0 it tries 4, 3 and 2, then takes 1 untested, so each round moves on and the
        // last corner is kept.
        while (next > at + 1 && !CanWalkStraight(_corners[at], _corners[next], filter)) {
            --next;
        }
        path.corners.push_back(_corners[next]);
        at = next;
    }
}

bool MeshQuery::CanWalkStraight(Vector3 from, Vector3 to, const dtQueryFilter& filter) const {
    // Corners lie on the very edge of the mesh, where a line could start on the wrong polygon.
    constexpr float inset = 0.02f;
    const Vector3 start = MoveTowards(from, to, inset);
    const Vector3 end = MoveTowards(to, from, inset);
    const Vector3 extents{inset, firstSearchRadius, inset};

    dtPolyRef first = 0;
    dtPolyRef last = 0;
    _query->findNearestPoly(&start.x, &extents.x, &filter, &first, nullptr);
    _query->findNearestPoly(&end.x, &extents.x, &filter, &last, nullptr);

    std::array<dtPolyRef, maxCorners> crossed{};
    dtRaycastHit hit{.path = crossed.data(), .maxPath = maxCorners};
    _query->raycast(first, &start.x, &end.x, &filter, 0, &hit);
    // The ray ignores height, so it could end on a floor below the target; comparing the last
    // polygon rules that out.
    return hit.t >= 1 && hit.pathCount > 0 && crossed[hit.pathCount - 1] == last;
}

} // namespace engine
