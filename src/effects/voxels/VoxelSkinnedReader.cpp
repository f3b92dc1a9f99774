/*
 * Keeps voxels on an animated skin by reading target positions now and then and easing towards
 * them in between. The routine started on the first frame reads a pose, notes where each voxel
 * stands, and moves syncTime from 0 to 1, while the after-frame step places the voxels from that
 * same syncTime. Both work on two position arrays that are sized once, from the generator's
 * voxels, so voxels added after the first frame do not follow.
 */
#include "effects/voxels/VoxelSkinnedReader.h"

namespace effects {
namespace {

constexpr std::size_t voxelsSkinnedPerFrame = 400;

Vector3 SkinVertex(Vector3 vertex, const BoneWeight& weight, std::span<const Matrix4> bones) {
    Vector3 skinned{};
    // The weights are not divided by their sum, so they must add up to 1. A sum of 0.5 would pull
    // the vertex halfway to the origin.
    for (int slot = 0; slot < std::ssize(weight.bones); ++slot) {
        skinned += TransformPoint(bones[weight.bones[slot]], vertex) * weight.weights[slot];
    }
    return skinned;
}

} // namespace

SKERRY_REGISTER(VoxelSkinnedReader);

void VoxelSkinnedReader::Describe(Type<VoxelSkinnedReader>& type) {
    type.Field("refreshRate", &VoxelSkinnedReader::refreshRate);
    type.Field("InterpolationEase", &VoxelSkinnedReader::InterpolationEase);
}

void VoxelSkinnedReader::OnFirstFrame() {
    voxelMeshGenerator = Find<VoxelMeshGenerator>();
    skin = voxelMeshGenerator->inputSkinnedMesh;
    mesh = Mesh::Create({}, this);

    voxelsInterpolationPosition.resize(voxelMeshGenerator->voxels.size());
    voxelsPreviousPosition.resize(voxelMeshGenerator->voxels.size());
    Start(Syncing());
}

void VoxelSkinnedReader::OnAfterFrame() {
    Interpolation();
}

Routine VoxelSkinnedReader::Syncing() {
    while (true) {
        GetVoxelsPositionFromBakedMesh();
        BeginMove();

        // With a refreshRate of 0.2 and frames of 0.05 seconds, each pass adds 0.25, so a move
        // takes four frames.
        while (syncTime < 1) {
            co_await NextFrame();
            syncTime = std::min(1.0f, syncTime + Time::RealDelta() / refreshRate);
        }
        // One more frame passes at syncTime 1, so that Interpolation can put the voxels on their
        // targets before BeginMove starts again from 0.
        co_await NextFrame();
    }
}

void VoxelSkinnedReader::BeginMove() {
    syncTime = 0;
    for (std::size_t id = 0; id < FollowerCount(); ++id) {
        if (const Ref<Node> cube = voxelMeshGenerator->voxels[id].voxelObject) {
            voxelsPreviousPosition[id] = cube->LocalPosition();
        }
    }
}

void VoxelSkinnedReader::Interpolation() {
    // Until the first BeginMove, neither array holds a position that was read.
    if (syncTime < 0) {
        return;
    }

    // An ease curve that overshoots is cut off here: 1.2 counts as 1, so no voxel passes its
    // target.
    const float weight = Clamp01(InterpolationEase.Evaluate(syncTime));
    for (std::size_t id = 0; id < FollowerCount(); ++id) {
        if (const Ref<Node> cube = voxelMeshGenerator->voxels[id].voxelObject) {
            cube->SetLocalPosition(
                Lerp(voxelsPreviousPosition[id], voxelsInterpolationPosition[id], weight));
        }
    }
}

void VoxelSkinnedReader::GetVoxelsPositionFromBakedMesh() {
    skin->BakeMesh(*mesh);

    const std::vector<Vector3>& vertices = mesh->Data().positions;
    for (std::size_t id = 0; id < FollowerCount(); ++id) {
        voxelsInterpolationPosition[id] = vertices.at(voxelMeshGenerator->vertsIndex[id]);
    }
}

// The bones are read once, before the first wait, so that all voxels get the same pose although
// the work spreads over frames. For 1000 voxels it waits before numbers 0, 400 and 800; for none
// it calls back without waiting.
Routine VoxelSkinnedReader::GetVoxelsPositionFromBonesWeights(Callback<bool> callback) {
    const std::vector<Matrix4> bones = BoneMatrices();

    for (std::size_t id = 0; id < FollowerCount(); ++id) {
        if (id % voxelsSkinnedPerFrame == 0) {
            co_await EndOfFrame();
        }

        const MeshData& rest = skin->mesh->Data();
        const int vertex = voxelMeshGenerator->vertsIndex[id];
        voxelsInterpolationPosition[id] =
            SkinVertex(rest.positions.at(vertex), rest.boneWeights.at(vertex), bones);
    }
    callback(true);
}

std::vector<Matrix4> VoxelSkinnedReader::BoneMatrices() const {
    const std::vector<Matrix4>& bindPoses = skin->mesh->Data().bindPoses;
    const Matrix4 toSkin = glm::inverse(skin->GetNode()->WorldMatrix());

    // A bone that is missing keeps the identity matrix, which leaves its vertices where they are
    // at rest.
    std::vector<Matrix4> matrices(bindPoses.size(), Matrix4(1));
    for (std::size_t bone = 0; bone < std::min(bindPoses.size(), skin->bones.size()); ++bone) {
        if (skin->bones[bone]) {
            // Read from right to left: from the mesh at rest into the bone's space, out to the
            // world, and back into the skin's space.
            matrices[bone] = toSkin * skin->bones[bone]->WorldMatrix() * bindPoses[bone];
        }
    }
    return matrices;
}

// The shortest of the three lists decides, so an id below this count is valid in each of them.
std::size_t VoxelSkinnedReader::FollowerCount() const {
    return std::min({voxelMeshGenerator->voxels.size(), voxelMeshGenerator->vertsIndex.size(),
                     voxelsInterpolationPosition.size()});
}

} // namespace effects
