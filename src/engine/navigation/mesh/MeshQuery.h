#pragma once

#include "engine/base/Geometry.h"
#include "engine/navigation/NavMesh.h"

#include <array>
#include <memory>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

/// Finds points and paths on one navigation mesh, without allocating.
class MeshQuery {
public:
    /// A point of the mesh, and the polygon that it is on.
    struct Spot {
        Vector3 point;
        unsigned polygon = 0;
    };

    explicit MeshQuery(const dtNavMesh& mesh);
    ~MeshQuery();

    /// Where the mesh can be, which limits searches of unlimited distance.
    void SetBounds(const Bounds& bounds) { _bounds = bounds; }

    std::optional<Spot> Nearest(Vector3 position, float maxDistance, int areaMask) const;
    void FindPath(const Spot& from, const Spot& to, int areaMask, NavMeshPath& path);

private:
    static constexpr int maxPolygons = 1024;
    static constexpr int maxCorners = 256;

    bool CanWalkStraight(Vector3 from, Vector3 to, const dtQueryFilter& filter) const;
    void TakeShortCuts(int cornerCount, const dtQueryFilter& filter, NavMeshPath& path) const;

    std::unique_ptr<dtNavMeshQuery> _query;
    Bounds _bounds;
    std::array<unsigned, maxPolygons> _corridor{};
    std::array<Vector3, maxCorners> _corners;
};

} // namespace engine
