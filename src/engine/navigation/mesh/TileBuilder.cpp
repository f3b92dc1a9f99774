/*
 * Builds the Detour data of one square tile with Recast, in steps that a caller can spread over
 * time or run in one go. Each step turns the result of the one before into the next form: height
 * grid, compact cells, regions, outlines, polygons and packed bytes. Only the first two read the
 * terrain, so both must be given the same one. A tile with nothing to walk on ends early with no
 * data. A failed library call throws, and the builder then lets go of its partial results and
 * counts as done.
 */
#include "engine/navigation/mesh/TileBuilder.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <stdexcept>

namespace engine {
namespace {

constexpr float cellHeight = 0.05f;
constexpr int spareBorderCells = 3;
constexpr int smallestRegion = 6; ///< In cells, as are the next three.
constexpr int mergedRegion = 400;
constexpr float outlineError = 1;
constexpr float detailSpacing = 6;
constexpr int cornersPerPolygon = 6;

template <class T>
using RecastPointer = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("a tile of the navigation mesh could not be built");
    }
}

// Rounded up, so that clearance is never less than the radius: 0.4 over cells of 0.15 is 2.67,
// which becomes 3 cells.
int RadiusInCells(const NavMeshSettings& walker) {
    return CeilToInt(walker.radius / walker.cellSize);
}

// The grid reaches this far past the tile, so that erosion and regions near the edge take the
// neighbouring terrain into account. The default walker gets 3 + 3 = 6 cells, or 0.9.
int BorderInCells(const NavMeshSettings& walker) {
    return RadiusInCells(walker) + spareBorderCells;
}

/// The library keeps 0 for what cannot be walked.
unsigned char AreaCode(std::optional<int> area) {
    // Moves areas up by one, so that area 0 is not taken for unwalkable. `Pack` moves them back
    // for the flags.
    return area ? static_cast<unsigned char>(*area + 1) : RC_NULL_AREA;
}

/// Whether the shape comes within `margin` of the upright line from `foot` up by `height`.
bool ReachesColumn(const Convex& shape, Vector3 foot, float height, float margin) {
    // One point stands for the whole column: the one level with the shape's center, or the nearer
    // end. A column from 1 to 2.6 and a center at 5 give a probe at 2.6.
    const Vector3 probe{foot.x, Clamp(shape.Center().y, foot.y, foot.y + height), foot.z};
    const Vector3 closest = shape.ClosestPoint(probe);
    return closest.y >= foot.y && closest.y <= foot.y + height &&
           glm::length(Horizontal(closest - probe)) <= margin;
}

} // namespace

float TileBuilder::Border(const NavMeshSettings& walker) {
    return static_cast<float>(BorderInCells(walker)) * walker.cellSize;
}

TileBuilder::TileBuilder(const NavMeshSettings& walker, int defaultArea, Vector2Int tile)
    : _walker(walker),
      _defaultArea(defaultArea),
      _tile(tile),
      _context(std::make_unique<rcContext>(false)),
      _field(nullptr, rcFreeHeightField),
      _cells(nullptr, rcFreeCompactHeightfield),
      _outlines(nullptr, rcFreeContourSet),
      _polygons(nullptr, rcFreePolyMesh) {
    // The tile's y counts along the world's z. The heights of `_min` and `_max` mean nothing until
    // `FindHeightRange` sets them.
    const Vector3 corner = Vector3(tile.x, 0, tile.y) * TileSize(walker);
    _min = corner - Border(walker);
    _max = corner + TileSize(walker) + Border(walker);
}

TileBuilder::~TileBuilder() {
    // Detour allocated these bytes, so its own function has to free them.
    dtFree(_data.bytes);
}

TileBuilder::Data TileBuilder::Build(const Terrain& terrain) {
    while (!IsDone()) {
        Advance(terrain);
    }
    return TakeData();
}

// True when a step was carried out. False once the tile is done, or when the first step finds no
// ground and so leaves `_field` null.
bool TileBuilder::Advance(const Terrain& terrain) {
    try {
        switch (_step) {
        case Step::Rasterize:
            FillGrid(terrain);
            return _field != nullptr;
        case Step::Compact:
            CompactGrid(terrain);
            break;
        case Step::Distances:
            Require(rcBuildDistanceField(_context.get(), *_cells));
            _step = Step::Regions;
            break;
        case Step::Regions:
            Require(rcBuildRegions(_context.get(), *_cells, BorderInCells(_walker), smallestRegion,
                                   mergedRegion));
            _step = Step::Outline;
            break;
        case Step::Outline:
            Outline();
            break;
        case Step::Polygons:
            MakePolygons();
            break;
        case Step::Detail:
            AddDetail();
            break;
        case Step::Done:
            return false;
        }
    } catch (...) {
        // `Finish` does not release the height grid, since in a normal run `CompactGrid` already
        // has. Ending in `Done` keeps the failed step from being run again.
        _field.reset();
        Finish({});
        throw;
    }
    return true;
}

/// The cells that the terrain's triangles fill, and of them those that a walker fits over.
void TileBuilder::FillGrid(const Terrain& terrain) {
    if (!FindHeightRange(terrain)) {
        _step = Step::Done;
        return;
    }

    const int width = cellsPerTile + 2 * BorderInCells(_walker);
    // Headroom is rounded up so that the walker surely fits, and the step to the nearest rung: a
    // climb of 0.2 is 4 rungs of 0.05.
    const int height = CeilToInt(_walker.height / cellHeight);
    const int climb = RoundToInt(_walker.climb / cellHeight);
    _field.reset(rcAllocHeightfield());
    Require(_field != nullptr && rcCreateHeightfield(_context.get(), *_field, width, width, &_min.x,
                                                     &_max.x, _walker.cellSize, cellHeight));
    for (const TerrainPatch& patch : terrain.patches) {
        if (Covers(patch.bounds)) {
            Rasterize(patch, *_field);
        }
    }
    // The order matters. The first filter makes low obstacles walkable where a walker can step up
    // from the ground below them; the second removes whatever lacks headroom. Swapped, the newly
    // walkable spans would go unchecked.
    rcFilterLowHangingWalkableObstacles(_context.get(), climb, *_field);
    rcFilterWalkableLowHeightSpans(_context.get(), height, *_field);
    _step = Step::Compact;
}

/// The cells as the library walks them, kept a walker's radius from edges and obstacles.
void TileBuilder::CompactGrid(const Terrain& terrain) {
    const int height = CeilToInt(_walker.height / cellHeight);
    const int climb = RoundToInt(_walker.climb / cellHeight);
    _cells.reset(rcAllocCompactHeightfield());
    Require(_cells != nullptr &&
            rcBuildCompactHeightfield(_context.get(), height, climb, *_field, *_cells));
    _field.reset();
    // Erosion comes before the marks because `Apply` adds the walker's radius around obstacles
    // itself; eroding afterwards would count it twice.
    Require(rcErodeWalkableArea(_context.get(), RadiusInCells(_walker), *_cells));
    // Obstacles among the colliders go first, and `Apply` skips cells that are already unwalkable,
    // so an area volume cannot bring back ground that they cleared. Where two areas overlap, the
    // later one wins.
    for (const auto* marks : {&terrain.colliders, &terrain.volumes}) {
        for (const TerrainMark& mark : *marks) {
            if (Covers(mark.bounds)) {
                Apply(mark, *_cells);
            }
        }
    }
    _step = Step::Distances;
}

bool TileBuilder::Covers(const Bounds& bounds) const {
    // Widened by the radius, because an obstacle just outside the grid can still clear cells
    // inside it. Height plays no part.
    const Vector3 low = bounds.Min() - _walker.radius;
    const Vector3 high = bounds.Max() + _walker.radius;
    return low.x <= _max.x && high.x >= _min.x && low.z <= _max.z && high.z >= _min.z;
}

/// False when there is no ground here.
bool TileBuilder::FindHeightRange(const Terrain& terrain) {
    // The range starts upside down, so without any ground `low <= high` stays false and the
    // heights go unused.
    float low = infinity;
    float high = -infinity;
    for (const TerrainPatch& patch : terrain.patches) {
        if (patch.isGround && Covers(patch.bounds)) {
            low = std::min(low, patch.bounds.Min().y);
            high = std::max(high, patch.bounds.Max().y);
        }
    }

    // All tiles share one ladder of heights, with round numbers in the middle of its rungs.
    _min.y = (std::floor(low / cellHeight) - 0.5f) * cellHeight;
    // Leaves room for a walker on the highest ground. At the other end, a lowest point of 0.12
    // gives (2 - 0.5) * 0.05 = 0.075, whatever tile it is in.
    _max.y = high + _walker.height;
    return low <= high;
}

void TileBuilder::Rasterize(const TerrainPatch& patch, rcHeightfield& field) const {
    constexpr int mergedRungs = 1;
    rcContext context(false);
    // A slope limit of 45 degrees asks for an upward part of at least 0.707 of the normal's
    // length.
    const float leastUpward = std::cos(_walker.slope * degreesToRadians);

    for (std::size_t first = 0; first < patch.corners.size(); first += 3) {
        const Vector3* corner = &patch.corners[first];
        // The normal is left unnormalized, so its length goes into the comparison below. The
        // absolute value there accepts either winding, which the triangles of boxes need.
        const Vector3 normal = glm::cross(corner[1] - corner[0], corner[2] - corner[0]);
        const bool isWalkable =
            patch.isGround && std::abs(normal.y) >= leastUpward * glm::length(normal);
        Require(rcRasterizeTriangle(&context, &corner[0].x, &corner[1].x, &corner[2].x,
                                    isWalkable ? AreaCode(_defaultArea) : RC_NULL_AREA, field,
                                    mergedRungs));
    }
}

/// An obstacle clears a walker's radius around itself, unless it is low enough to step onto.
void TileBuilder::Apply(const TerrainMark& mark, rcCompactHeightfield& cells) const {
    // With the default walker, an obstacle clears cells whose centers are within 0.4 + 0.075 =
    // 0.475 of it; an area marks only those inside it.
    const float margin = mark.area ? 0 : _walker.radius + _walker.cellSize / 2;
    // Either way the tested column ends at the walker's height above the floor. For an obstacle it
    // starts at 0.2, so one that is 0.15 high is ignored; for an area it starts 0.2 below, so one
    // that lies slightly under the ground still counts.
    const float clearance = mark.area ? -_walker.climb : _walker.climb;
    const auto cellAt = [&](Vector3 point) {
        const Vector3 cell = (point - _min) / _walker.cellSize;
        // A mark may extend past the grid, so its cells are limited to it. The grid is square, so
        // the width serves for both axes.
        return glm::clamp(Vector2Int(FloorToInt(cell.x), FloorToInt(cell.z)), 0, cells.width - 1);
    };
    const Vector2Int first = cellAt(mark.bounds.Min() - margin);
    const Vector2Int last = cellAt(mark.bounds.Max() + margin);

    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            const rcCompactCell& cell = cells.cells[x + z * cells.width];
            Vector3 foot = _min + (Vector3(x, 0, z) + 0.5f) * _walker.cellSize;
            for (unsigned span = cell.index; span < cell.index + cell.count + 0U; ++span) {
                foot.y = _min.y + cells.spans[span].y * cellHeight + clearance;
                if (cells.areas[span] != RC_NULL_AREA &&
                    ReachesColumn(mark.shape, foot, _walker.height - clearance, margin)) {
                    cells.areas[span] = AreaCode(mark.area);
                }
            }
        }
    }
}

void TileBuilder::Outline() {
    _outlines.reset(rcAllocContourSet());
    Require(_outlines != nullptr &&
            rcBuildContours(_context.get(), *_cells, outlineError, 0, *_outlines));
    // Erosion and obstacles may leave no ground at all, which makes an empty tile, not an error.
    if (_outlines->nconts == 0) {
        Finish({});
        return;
    }
    _step = Step::Polygons;
}

void TileBuilder::MakePolygons() {
    _polygons.reset(rcAllocPolyMesh());
    Require(_polygons != nullptr &&
            rcBuildPolyMesh(_context.get(), *_outlines, cornersPerPolygon, *_polygons));
    _outlines.reset();
    if (_polygons->npolys == 0) {
        Finish({});
        return;
    }
    _step = Step::Detail;
}

void TileBuilder::AddDetail() {
    // The detail can go at the end of this step, as Detour copies what it needs into the tile's
    // own bytes. The cells are last needed here.
    const RecastPointer<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    Require(detail != nullptr &&
            rcBuildPolyMeshDetail(_context.get(), *_polygons, *_cells,
                                  detailSpacing * _walker.cellSize, cellHeight, *detail));
    Finish(Pack(*_polygons, *detail));
}

/// Done, with what it made, and with the grid and the outlines that it made it from let go.
void TileBuilder::Finish(Data data) {
    _data = data;
    _cells.reset();
    _outlines.reset();
    _polygons.reset();
    _step = Step::Done;
}

TileBuilder::Data TileBuilder::Pack(rcPolyMesh& polygons, rcPolyMeshDetail& detail) const {
    for (int polygon = 0; polygon < polygons.npolys; ++polygon) {
        // Area 0 has code 1 and gets bit 0; area 15 has code 16 and gets bit 15, the last that
        // fits.
        polygons.flags[polygon] = static_cast<unsigned short>(1U << (polygons.areas[polygon] - 1));
    }

    // The library rounds heights up to a rung, and those of the detail by one more.
    polygons.bmin[1] -= cellHeight / 2;
    // Ground at 0 over a grid that starts at -0.025 is stored one rung up, at 0.025, and its
    // detail at 0.075. Taking off 0.025 and 0.075 brings both back to 0.
    for (int vertex = 0; vertex < detail.nverts; ++vertex) {
        detail.verts[vertex * 3 + 1] -= cellHeight * 1.5f;
    }

    dtNavMeshCreateParams tile{
        .verts = polygons.verts,
        .vertCount = polygons.nverts,
        .polys = polygons.polys,
        .polyFlags = polygons.flags,
        .polyAreas = polygons.areas,
        .polyCount = polygons.npolys,
        .nvp = polygons.nvp,
        .detailMeshes = detail.meshes,
        .detailVerts = detail.verts,
        .detailVertsCount = detail.nverts,
        .detailTris = detail.tris,
        .detailTriCount = detail.ntris,
        .tileX = _tile.x,
        .tileY = _tile.y,
        .walkableHeight = _walker.height,
        .walkableRadius = _walker.radius,
        .walkableClimb = _walker.climb,
        .cs = _walker.cellSize,
        .ch = cellHeight,
    };
    // Copied only now, so that the lowered floor is included.
    rcVcopy(tile.bmin, polygons.bmin);
    rcVcopy(tile.bmax, polygons.bmax);

    Data data;
    Require(dtCreateNavMeshData(&tile, &data.bytes, &data.size));
    return data;
}

} // namespace engine
