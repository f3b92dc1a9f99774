#pragma once

#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/mesh/Terrain.h"

#include <memory>

struct rcCompactHeightfield;
struct rcHeightfield;
struct rcPolyMesh;
struct rcPolyMeshDetail;

namespace engine {

/// Makes one square tile of a navigation mesh: it fills a grid of cells from the terrain, keeps
/// those that a walker can stand on, and traces polygons round them.
class TileBuilder {
public:
    static constexpr int cellsPerTile = 32;

    /// In the library's format and memory; empty where there is nothing to walk on.
    struct Data {
        unsigned char* bytes = nullptr;
        int size = 0;
    };

    static float TileSize(const NavMeshSettings& walker) { return walker.cellSize * cellsPerTile; }

    /// How far beyond its edge a tile is affected by what stands there.
    static float Border(const NavMeshSettings& walker);

    TileBuilder(const NavMeshSettings& walker, int defaultArea, Vector2Int tile);

    /// Throws when the library fails.
    Data Build(const Terrain& terrain);

private:
    bool Covers(const Bounds& bounds) const;
    bool FindHeightRange(const Terrain& terrain);
    void Rasterize(const TerrainPatch& patch, rcHeightfield& field) const;
    void Apply(const TerrainMark& mark, rcCompactHeightfield& cells) const;
    Data Trace(rcCompactHeightfield& cells) const;
    Data Pack(rcPolyMesh& polygons, rcPolyMeshDetail& detail) const;

    NavMeshSettings _walker;
    int _defaultArea;
    Vector2Int _tile;
    Vector3 _min; ///< Of the grid, border included.
    Vector3 _max;
};

} // namespace engine
