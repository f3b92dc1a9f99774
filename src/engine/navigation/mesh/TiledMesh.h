#pragma once

#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/mesh/MeshQuery.h"
#include "engine/navigation/mesh/Terrain.h"

#include <deque>
#include <memory>

namespace engine {

/// One surface's navigation mesh. Given a new terrain, it works out which tiles that changes, and
/// replaces them one at a time.
class TiledMesh {
public:
    TiledMesh(const NavMeshSettings& walker, int defaultArea);
    ~TiledMesh();

    void SetColliders(std::vector<TerrainPatch> patches, std::vector<TerrainMark> obstacles);
    void SetVolumes(std::vector<TerrainMark> volumes);

    bool HasStaleTiles() const { return !_staleTiles.empty(); }

    /// Replaces the stale tile that has waited longest. Throws when it cannot.
    void RefreshOneTile();

    MeshQuery& Query() { return *_query; }
    std::vector<Vector3> Triangles() const;

private:
    template <class Piece>
    void Replace(std::vector<Piece>& pieces, std::vector<Piece> fresh);
    void MarkStale(const Bounds& bounds);

    NavMeshSettings _walker;
    int _defaultArea;
    Terrain _terrain;
    std::optional<Bounds> _groundBounds; ///< Around all the ground that there has ever been.
    std::deque<Vector2Int> _staleTiles;

    std::unique_ptr<dtNavMesh> _mesh;
    std::unique_ptr<MeshQuery> _query;
};

} // namespace engine
