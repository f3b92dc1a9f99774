/*
 * Gathers the scene's colliders and navigation volumes, hands them to a tiled mesh, and keeps that
 * mesh up to date. The mesh is created by whichever comes first, a query or the end of a frame,
 * and that first build runs to the end at once. Later changes only replace the mesh's input, and
 * the end of each frame gives it a turn to refresh. Enabling puts the surface in the list that
 * queries go through; disabling takes it out and drops the mesh.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/navigation/NavigationWorld.h"
#include "engine/navigation/mesh/TiledMesh.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Service.h"

namespace engine {
namespace {

/// Half the width of the space in which a surface looks for colliders.
constexpr float worldExtent = 5000;

// Builds the box from a cube that spans -1 to 1: three axes, two sides and two triangles a side
// give 36 corners. With `normal` 1 and `side` 1 it lays the top, z taken from `onFace.x` and x
// from `onFace.y`. Opposite sides are wound alike, so one normal of each pair points inward;
// `TileBuilder::Rasterize` ignores the sign.
void AppendBoxTriangles(const Convex& box, std::vector<Vector3>& corners) {
    constexpr std::array<Vector2, 6> face{{{-1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, 1}, {1, -1}}};
    for (int normal = 0; normal < 3; ++normal) {
        for (const float side : {-1.0f, 1.0f}) {
            for (const Vector2& onFace : face) {
                Vector3 corner;
                corner[normal] = side;
                corner[(normal + 1) % 3] = onFace.x;
                corner[(normal + 2) % 3] = onFace.y;
                corners.push_back(box.Center() + box.Rotation() * (corner * box.HalfExtents()));
            }
        }
    }
}

// A collider that has a convex shape must be a box here, since only its half extents are read.
// `ReadColliders` sees to that.
TerrainPatch PatchOf(const Collider& collider, bool isGround) {
    TerrainPatch patch{.isGround = isGround};
    if (const std::optional<Convex> box = collider.WorldShape()) {
        AppendBoxTriangles(*box, patch.corners);
    } else {
        collider.AppendTriangles(patch.corners);
    }

    Vector3 low(infinity);
    Vector3 high(-infinity);
    for (const Vector3& corner : patch.corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    patch.bounds = Bounds::FromCorners(low, high);
    return patch;
}

} // namespace

void NavMeshSettings::Describe(Type<NavMeshSettings>& type) {
    type.Field("radius", &NavMeshSettings::radius);
    type.Field("height", &NavMeshSettings::height);
    type.Field("climb", &NavMeshSettings::climb);
    type.Field("slope", &NavMeshSettings::slope);
    type.Field("cellSize", &NavMeshSettings::cellSize);
}

SKERRY_REGISTER(NavMeshSurface);

void NavMeshSurface::Describe(Type<NavMeshSurface>& type) {
    type.Priority(NavigationWorld::priority);
    type.Field("groundLayers", &NavMeshSurface::_groundLayers);
    type.Field("obstacleLayers", &NavMeshSurface::_obstacleLayers);
    type.Field("area", &NavMeshSurface::_area);
    type.Field("walker", &NavMeshSurface::_walker);
    type.Operation("Rebuild", &NavMeshSurface::Rebuild);
}

NavMeshSurface::NavMeshSurface()
    : _groundLayers(LayerMask::Of({"Ground"})),
      _obstacleLayers(LayerMask::Of({"Default", "Obstacle"})) {}

NavMeshSurface::~NavMeshSurface() = default;

void NavMeshSurface::Rebuild() {
    // Without a mesh there is nothing to update, as the first build reads the colliders itself.
    if (_mesh) {
        ReadColliders();
    }
}

bool NavMeshSurface::IsRebuilding() const {
    return _mesh &&
           (_mesh->HasStaleTiles() || _volumesVersion != Service<NavigationWorld>().volumesVersion);
}

std::vector<Vector3> NavMeshSurface::Triangles() {
    return BuiltMesh().Triangles();
}

void NavMeshSurface::OnEnable() {
    // The walker test is a negated "all good", so a NaN fails it too. Defaults replace bad values
    // before the surface is listed, because a query may build the mesh from then on, and the cell
    // size is a divisor there.
    if (!(_walker.cellSize > 0 && _walker.radius >= 0 && _walker.height > 0) || _area < 0 ||
        _area >= NavMesh::areaCount) {
        Faults::Report(this, "the surface's walker or area is out of range");
        _walker = {};
        _area = 0;
    }
    Service<NavigationWorld>().surfaces.emplace_back(this);
}

void NavMeshSurface::OnAfterFrame() {
    // A query may have had the mesh built while the scene was still showing and hiding its parts.
    if (!std::exchange(_hasSeenAFrame, true) && _mesh) {
        BuildWhole();
    }

    TiledMesh& mesh = BuiltMesh();
    // Volumes are read before the refresh, so that it works from the latest ones. Many changes in
    // a frame cost one reading.
    if (_volumesVersion != Service<NavigationWorld>().volumesVersion) {
        ReadVolumes();
    }
    mesh.RefreshForAFrame();
}

void NavMeshSurface::OnDisable() {
    std::erase(Service<NavigationWorld>().surfaces, this);
    _mesh.reset();
}

TiledMesh& NavMeshSurface::BuiltMesh() {
    if (!_mesh) {
        _mesh = std::make_unique<TiledMesh>(_walker, _area);
        BuildWhole();
    }
    return *_mesh;
}

void NavMeshSurface::BuildWhole() {
    ReadColliders();
    ReadVolumes();
    // Runs until no tile is stale, so a query that triggers the first build waits for the whole
    // mesh.
    while (_mesh->HasStaleTiles()) {
        Guard(this, [this] { _mesh->RefreshOneTile(); });
    }
}

void NavMeshSurface::ReadColliders() {
    std::vector<TerrainPatch> patches;
    std::vector<TerrainMark> obstacles;

    const LayerMask layers{_groundLayers.bits | _obstacleLayers.bits};
    for (const Ref<Collider>& collider :
         Physics::OverlapBox({}, Vector3(worldExtent), {}, layers)) {
        if (collider->IsTrigger() || collider->AttachedBody()) {
            continue;
        }

        // A layer in both masks counts as ground.
        const bool isGround = _groundLayers.Contains(collider->GetNode()->Layer());
        const std::optional<Convex> shape = collider->WorldShape();
        // Ground boxes and colliders without a convex shape become triangles. The rest become
        // marks that clear the cells around them, so a ground capsule is walked round, not over,
        // while an obstacle without a convex shape gives triangles that cannot be walked on.
        if (!shape || (isGround && shape->GetCore() == Convex::Core::Box)) {
            patches.push_back(PatchOf(*collider, isGround));
        } else {
            obstacles.push_back({shape->GetBounds(), *shape, std::nullopt});
        }
    }
    _mesh->SetColliders(std::move(patches), std::move(obstacles));
}

void NavMeshSurface::ReadVolumes() {
    const NavigationWorld& world = Service<NavigationWorld>();
    _volumesVersion = world.volumesVersion;
    _mesh->SetVolumes(world.ReadVolumes());
}

} // namespace engine
