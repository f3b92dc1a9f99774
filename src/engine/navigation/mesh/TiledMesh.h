#pragma once

#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/mesh/MeshQuery.h"
#include "engine/navigation/mesh/Terrain.h"

#include <deque>
#include <memory>

namespace engine {

class TileBuilder;

/// One surface's navigation mesh. Given a new terrain, it works out which tiles that changes, and
/// replaces them one at a time, each made over a few frames.
class TiledMesh {
public:
    TiledMesh(const NavMeshSettings& walker, int defaultArea);
    ~TiledMesh();

    void SetColliders(std::vector<TerrainPatch> patches, std::vector<TerrainMark> obstacles);
    void SetVolumes(std::vector<TerrainMark> volumes);

    /// Whether a tile waits to be replaced, or is being made.
    bool HasStaleTiles() const { return !_staleTiles.empty() || _building; }

    /// A frame's share of the work: makes the stale tiles that have waited longest, a step at a
    /// time while few wait and up to a whole tile when many do, and puts each in place once it is
    /// made. Until then queries find the old tile.
    /// Throws when a tile cannot be made.
    void RefreshForAFrame();

    /// Makes the next stale tile whole, at once. Throws when it cannot.
    void RefreshOneTile();

    MeshQuery& Query() { return *_query; }
    std::vector<Vector3> Triangles() const;

private:
    template <class Piece>
    void Replace(std::vector<Piece>& pieces, std::vector<Piece> fresh);
    void MarkStale(const Bounds& bounds);

    /// Takes the next step of the tile being made, or starts the next; tells whether it had work.
    bool Advance();

    /// One step while few tiles wait; more, up to a whole tile, while many do.
    int StepsForThisFrame() const;
    void PutInPlace(TileBuilder& built);

    NavMeshSettings _walker;
    int _defaultArea;
    Terrain _terrain;
    std::optional<Bounds> _groundBounds; ///< Around all the ground that there has ever been.
    std::deque<Vector2Int> _staleTiles;

    /// The stale tile that has waited longest, while it is made. It may be marked stale again
    /// meanwhile, and is then made again once it is in place.
    std::unique_ptr<TileBuilder> _building;

    std::unique_ptr<dtNavMesh> _mesh;
    std::unique_ptr<MeshQuery> _query;
};

} // namespace engine
