/*
 * Builds cubes over a mesh and records them in voxels. Both ways of generating start by clearing
 * the old result: vertex generation also fills vertsIndex, one entry per voxel, while grid
 * generation keeps the mesh's triangles so that CalculateVoxelsGridIntersections can then remove
 * cubes away from the surface. Cube positions and bounds are in the world and triangles in the
 * mesh's space, with the input node converting between them.
 */
#include "effects/voxels/VoxelMeshGenerator.h"

#include <set>

namespace effects {
namespace {

constexpr int highestDensity = 70;

} // namespace

SKERRY_REGISTER(VoxelMeshGenerator);

void VoxelMeshGenerator::Voxel::Describe(Type<Voxel>& type) {
    type.Field("voxelObject", &Voxel::voxelObject);
    type.Field("voxelBounds", &Voxel::voxelBounds);
    type.Field("marked", &Voxel::marked);
    type.Field("disabled", &Voxel::disabled);
}

void VoxelMeshGenerator::Describe(Type<VoxelMeshGenerator>& type) {
    type.Field("voxelTemplate", &VoxelMeshGenerator::voxelTemplate).Required();
    type.Field("voxelSize", &VoxelMeshGenerator::voxelSize);
    type.Field("meshType", &VoxelMeshGenerator::meshType);
    type.Field("inputSkinnedMesh", &VoxelMeshGenerator::inputSkinnedMesh);
    type.Field("inputMesh", &VoxelMeshGenerator::inputMesh);
    type.Field("voxels", &VoxelMeshGenerator::voxels);
    type.Field("vertsIndex", &VoxelMeshGenerator::vertsIndex);
    type.Field("generationType", &VoxelMeshGenerator::generationType);
    type.Field("densityX", &VoxelMeshGenerator::densityX);
    type.Field("densityY", &VoxelMeshGenerator::densityY);
    type.Field("densityZ", &VoxelMeshGenerator::densityZ);
    type.Field("authoring", &VoxelMeshGenerator::authoring);

    type.Operation("GenerateVertexVoxels", &VoxelMeshGenerator::GenerateVertexVoxels);
    type.Operation("GenerateVoxelsGrid", &VoxelMeshGenerator::GenerateVoxelsGrid);
    type.Operation("CalculateVoxelsGridIntersections",
                   &VoxelMeshGenerator::CalculateVoxelsGridIntersections);
    type.Operation("ClearVoxels", &VoxelMeshGenerator::ClearVoxels);
}

void VoxelMeshGenerator::OnCreate() {
    // Voxels that are already there, for instance through the described field, are kept and
    // nothing is generated.
    if (voxels.empty()) {
        authoring();
    }
}

void VoxelMeshGenerator::GenerateVertexVoxels() {
    ClearVoxels();

    const std::vector<Vector3>& vertices = SourceMesh().Data().positions;
    std::set<std::array<float, 3>> voxelsPositions;
    for (int vertex = 0; vertex < std::ssize(vertices); ++vertex) {
        const Vector3 position = InputNode().TransformPoint(vertices[vertex]);
        // Vertices at exactly the same place yield one voxel, and the first of them is the one
        // recorded. A cube mesh with 24 vertices on 8 corners gives 8 voxels.
        if (voxelsPositions.insert({position.x, position.y, position.z}).second) {
            AddVoxel(position);
            vertsIndex.push_back(vertex);
        }
    }

    Log::Info("voxels count: {}", voxels.size());
}

void VoxelMeshGenerator::GenerateVoxelsGrid() {
    ClearVoxels();

    const Mesh& mesh = SourceMesh();
    // The lower limit also keeps the division below from meeting zero. Density 1 on all axes gives
    // 8 cubes, and 70 gives 71 * 71 * 71 = 357911.
    const Vector3Int density =
        glm::clamp(Vector3Int(densityX, densityY, densityZ), 1, highestDensity);
    const Vector3 corner = InputNode().TransformPoint(mesh.GetBounds().Min());
    // A width of 2 at scale 1 and density 4 gives steps of 0.5, with cubes at 0, 0.5, 1, 1.5 and 2
    // from the corner.
    const Vector3 cell = InputNode().LocalScale() * mesh.GetBounds().size / Vector3(density);

    for (int x = 0; x <= density.x; ++x) {
        for (int y = 0; y <= density.y; ++y) {
            for (int z = 0; z <= density.z; ++z) {
                AddVoxel(corner + cell * Vector3(x, y, z));
            }
        }
    }
    ReadTriangles(mesh.Data());
}

// Has to follow GenerateVoxelsGrid: with no triangles stored, no unmarked voxel survives.
void VoxelMeshGenerator::CalculateVoxelsGridIntersections() {
    for (Voxel& voxel : voxels) {
        voxel.marked |= std::ranges::any_of(triangles, [&](const Triangle& triangle) {
            return IsTriangleIntersectingVoxel(voxel, triangle);
        });
        if (!voxel.marked) {
            DestroyNow(voxel.voxelObject);
        }
    }
    std::erase_if(voxels, [](const Voxel& voxel) { return !voxel.voxelObject; });
}

bool VoxelMeshGenerator::IsTriangleIntersectingVoxel(const Voxel& box,
                                                     const Triangle& triangle) const {
    const Node& input = InputNode();
    // Starts as a point at A, so that the box does not take in the origin. A slanting triangle's
    // box is larger than the triangle and can catch cubes it misses. The voxel's bounds date from
    // its creation, so the comparison holds only while the input node has not moved since.
    Bounds around{input.TransformPoint(triangle.A), {}};
    for (const Vector3& vertex : triangle.Vertices()) {
        around.Encapsulate(input.TransformPoint(vertex));
    }
    return around.Intersects(box.voxelBounds);
}

void VoxelMeshGenerator::ClearVoxels() {
    for (const Voxel& voxel : voxels) {
        if (voxel.voxelObject) {
            DestroyNow(voxel.voxelObject);
        }
    }

    voxels.clear();
    vertsIndex.clear();
    triangles.clear();
}

Node& VoxelMeshGenerator::InputNode() const {
    return meshType == MeshType::Skinned ? *inputSkinnedMesh->GetNode() : *inputMesh->GetNode();
}

const Mesh& VoxelMeshGenerator::SourceMesh() {
    if (meshType != MeshType::Skinned) {
        return *inputMesh->mesh;
    }

    // One mesh is reused for the bakes, so a reference returned earlier shows the new pose after
    // the next call.
    if (!_pose) {
        _pose = Mesh::Create({}, this);
    }
    inputSkinnedMesh->BakeMesh(*_pose);
    return *_pose;
}

void VoxelMeshGenerator::AddVoxel(Vector3 position) {
    const Ref<Node> cube = Instantiate(voxelTemplate, position);
    cube->SetLocalScale(voxelSize);
    cube->SetParent(&InputNode());
    // The bounds are measured last, when scale and parent are settled.
    voxels.push_back({.voxelObject = cube, .voxelBounds = cube->Find<Renderer>()->GetBounds()});
}

void VoxelMeshGenerator::ReadTriangles(const MeshData& data) {
    for (const SubMesh& subMesh : data.subMeshes) {
        // Stops before an incomplete triple: 7 indices give 2 triangles.
        for (std::size_t first = 0; first + 2 < subMesh.indices.size(); first += 3) {
            const std::uint32_t a = subMesh.indices[first];
            const std::uint32_t b = subMesh.indices[first + 1];
            const std::uint32_t c = subMesh.indices[first + 2];
            const Vector3 normal = (data.NormalAt(a) + data.NormalAt(b) + data.NormalAt(c)) / 3.0f;
            triangles.push_back({normal, data.positions[a], data.positions[b], data.positions[c]});
        }
    }
}

} // namespace effects
