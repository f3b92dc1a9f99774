#pragma once

#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/mesh/Terrain.h"

#include <memory>

struct rcCompactHeightfield;
struct rcContext;
struct rcContourSet;
struct rcHeightfield;
struct rcPolyMesh;
struct rcPolyMeshDetail;

namespace engine {

/// Makes one square tile of a navigation mesh: it fills a grid of cells from the terrain, keeps
/// those that a walker can stand on, and traces polygons round them. It does so in a few steps of
/// about the same cost, so that a tile can be spread over several frames; each step reads the
/// terrain as it is then.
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
    ~TileBuilder();

    Vector2Int Tile() const { return _tile; }

    /// The steps that a tile with ground on it is made in.
    static constexpr int stepCount = 7;

    /// Takes the next step, and tells whether it had work to do: a tile with no ground has none.
    /// Throws when the library fails.
    bool Advance(const Terrain& terrain);
    bool IsDone() const { return _step == Step::Done; }

    /// Once it is done: the tile, whose bytes the caller now owns.
    Data TakeData() { return std::exchange(_data, {}); }

    /// All the steps at once. Throws when the library fails.
    Data Build(const Terrain& terrain);

private:
    /// In the order they are taken. The grid's steps cost about the same, whatever stands on it;
    /// of the three that trace its polygons, the one that joins the outlines into polygons costs
    /// the most, and is kept apart from the others so that no frame takes two of them.
    enum class Step : std::uint8_t {
        Rasterize,
        Compact,
        Distances,
        Regions,
        Outline,
        Polygons,
        Detail,
        Done
    };
    static_assert(static_cast<int>(Step::Done) == stepCount);

    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    void FillGrid(const Terrain& terrain);
    void CompactGrid(const Terrain& terrain);
    bool Covers(const Bounds& bounds) const;
    bool FindHeightRange(const Terrain& terrain);
    void Rasterize(const TerrainPatch& patch, rcHeightfield& field) const;
    void Apply(const TerrainMark& mark, rcCompactHeightfield& cells) const;
    void Outline();
    void MakePolygons();
    void AddDetail();
    Data Pack(rcPolyMesh& polygons, rcPolyMeshDetail& detail) const;
    void Finish(Data data);

    NavMeshSettings _walker;
    int _defaultArea;
    Vector2Int _tile;
    Vector3 _min; ///< Of the grid, border included.
    Vector3 _max;

    Step _step = Step::Rasterize;
    std::unique_ptr<rcContext> _context;
    Owned<rcHeightfield> _field;
    Owned<rcCompactHeightfield> _cells;
    Owned<rcContourSet> _outlines;
    Owned<rcPolyMesh> _polygons;
    Data _data;
};

} // namespace engine
