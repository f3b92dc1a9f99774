#include "engine/navigation/mesh/TiledMesh.h"

#include "engine/navigation/mesh/TileBuilder.h"

#include <recastnavigation/DetourNavMesh.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

/// A polygon's reference has 22 bits to share between the two.
constexpr int maxTiles = 1 << 12;
constexpr int maxPolygonsPerTile = 1 << 10;

/// While few tiles wait, a frame takes one step of making them, a small part of a tile, so that it
/// costs no more than a frame with a path search in it. When more wait than that
/// many frames would make, as when a stage puts up all its buildings at once, a frame takes more
/// steps, up to a whole tile, so that the last of them is not much later than when each tile was
/// made in one frame: some hundreds of tiles then wait for a few seconds, not half a minute.
constexpr int framesToCatchUp = 60;

} // namespace

TiledMesh::TiledMesh(const NavMeshSettings& walker, int defaultArea)
    : _walker(walker), _defaultArea(defaultArea), _mesh(std::make_unique<dtNavMesh>()) {
    const float tileSize = TileBuilder::TileSize(walker);
    const dtNavMeshParams layout{{}, tileSize, tileSize, maxTiles, maxPolygonsPerTile};
    _mesh->init(&layout);
    _query = std::make_unique<MeshQuery>(*_mesh);
}

TiledMesh::~TiledMesh() = default;

void TiledMesh::SetColliders(std::vector<TerrainPatch> patches,
                             std::vector<TerrainMark> obstacles) {
    for (const TerrainPatch& patch : patches) {
        if (patch.isGround) {
            _groundBounds = _groundBounds.value_or(patch.bounds);
            _groundBounds->Encapsulate(patch.bounds);
            _query->SetBounds(*_groundBounds);
        }
    }
    Replace(_terrain.patches, std::move(patches));
    Replace(_terrain.colliders, std::move(obstacles));
}

void TiledMesh::SetVolumes(std::vector<TerrainMark> volumes) {
    Replace(_terrain.volumes, std::move(volumes));
}

template <class Piece>
void TiledMesh::Replace(std::vector<Piece>& pieces, std::vector<Piece> fresh) {
    for (Piece& piece : fresh) {
        const auto same = std::ranges::find(pieces, piece);
        if (same == pieces.end()) {
            MarkStale(piece.bounds);
        } else {
            // Keeping the old one lets shifts too small to notice add up until they are noticed.
            piece = std::move(*same);
            pieces.erase(same);
        }
    }
    for (const Piece& gone : pieces) {
        MarkStale(gone.bounds);
    }
    pieces = std::move(fresh);
}

void TiledMesh::MarkStale(const Bounds& bounds) {
    if (!_groundBounds) {
        return;
    }

    const auto tileAt = [this](Vector3 point) {
        const Vector3 tile = point / TileBuilder::TileSize(_walker);
        return Vector2Int(FloorToInt(tile.x), FloorToInt(tile.z));
    };
    const float reach = TileBuilder::Border(_walker);
    const Vector2Int first = tileAt(glm::max(bounds.Min() - reach, _groundBounds->Min()));
    const Vector2Int last = tileAt(glm::min(bounds.Max() + reach, _groundBounds->Max()));
    if ((last.x - first.x + 1.0) * (last.y - first.y + 1.0) > maxTiles && last.x >= first.x) {
        Faults::Report(nullptr, "the ground is too large for a navigation mesh");
        return;
    }

    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            if (std::ranges::find(_staleTiles, Vector2Int(x, z)) == _staleTiles.end()) {
                _staleTiles.emplace_back(x, z);
            }
        }
    }
}

void TiledMesh::RefreshForAFrame() {
    const int budget = StepsForThisFrame();
    int steps = 0;
    while (steps < budget && HasStaleTiles()) {
        steps += Advance() ? 1 : 0;
    }
}

int TiledMesh::StepsForThisFrame() const {
    const auto waiting = static_cast<int>(_staleTiles.size()) * TileBuilder::stepCount;
    const int share = (waiting + framesToCatchUp - 1) / framesToCatchUp;
    return std::clamp(share, 1, TileBuilder::stepCount);
}

void TiledMesh::RefreshOneTile() {
    do {
        Advance();
    } while (_building);
}

bool TiledMesh::Advance() {
    if (!_building) {
        _building = std::make_unique<TileBuilder>(_walker, _defaultArea, _staleTiles.front());
        _staleTiles.pop_front();
    }
    // A tile that cannot be made is given up, as one made at once would be.
    std::unique_ptr<TileBuilder> building = std::move(_building);
    const bool hadWork = building->Advance(_terrain);
    if (building->IsDone()) {
        PutInPlace(*building);
    } else {
        _building = std::move(building);
    }
    return hadWork;
}

void TiledMesh::PutInPlace(TileBuilder& built) {
    const Vector2Int tile = built.Tile();
    const TileBuilder::Data data = built.TakeData();
    _mesh->removeTile(_mesh->getTileRefAt(tile.x, tile.y, 0), nullptr, nullptr);
    if (data.bytes != nullptr &&
        dtStatusFailed(_mesh->addTile(data.bytes, data.size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data.bytes);
        throw std::runtime_error("the navigation mesh has no room for another tile");
    }
}

std::vector<Vector3> TiledMesh::Triangles() const {
    std::vector<Vector3> corners;
    for (int index = 0; index < maxTiles; ++index) {
        const dtMeshTile& tile = *std::as_const(*_mesh).getTile(index);
        if (tile.header == nullptr) {
            continue;
        }
        for (const dtPoly& polygon : std::span(tile.polys, tile.header->polyCount)) {
            for (int last = 2; last < polygon.vertCount; ++last) {
                for (const int corner : {0, last - 1, last}) {
                    const float* vertex = &tile.verts[polygon.verts[corner] * 3];
                    corners.emplace_back(vertex[0], vertex[1], vertex[2]);
                }
            }
        }
    }
    return corners;
}

} // namespace engine
