/*
 * Breaks cubes off a character and keeps count per body part. The parts list indices into the
 * generator's voxels, either stored or filled by AssignVoxelsToBodyParts from bone weights.
 * HitVoxels walks those lists, and BreakOff raises the voxel event, empties the voxel and lowers
 * the counts; a part whose count falls to zero is then reported destroyed, once. The counts and
 * the emptied nodes are the state that carries over from hit to hit.
 */
#include "effects/voxels/VoxelCharacter.h"

#include "engine/types/EnumNames.h"
#include "framework/functions/Extensions.h"

#include <unordered_set>

namespace effects {
namespace {

/// The first of equals wins.
int StrongestBone(const BoneWeight& weight) {
    int strongest = 0;
    // Weights of 0.2, 0.5 and 0.3 pick slot 1, and the result is the bone index held in that slot.
    for (int slot = 1; slot < std::ssize(weight.bones); ++slot) {
        if (weight.weights[slot] > weight.weights[strongest]) {
            strongest = slot;
        }
    }
    return weight.bones[strongest];
}

/// Drops the repeats of an index, keeping the order of the first ones.
void KeepFirstOfEach(std::vector<int>& ids) {
    std::unordered_set<int> seen;
    std::erase_if(ids, [&](int id) { return !seen.insert(id).second; });
}

} // namespace

SKERRY_REGISTER(VoxelCharacter);

void VoxelCharacter::VoxelBodyPart::Describe(Type<VoxelBodyPart>& type) {
    type.Field("bodyType", &VoxelBodyPart::bodyType);
    type.Field("isDestroyed", &VoxelBodyPart::isDestroyed);
    type.Field("bones", &VoxelBodyPart::bones);
    type.Field("voxelsIds", &VoxelBodyPart::voxelsIds);
}

void VoxelCharacter::Describe(Type<VoxelCharacter>& type) {
    type.Field("voxelBodyParts", &VoxelCharacter::voxelBodyParts);
    type.Operation("AssignVoxelsToBodyParts", &VoxelCharacter::AssignVoxelsToBodyParts);
    type.Operation("HitVoxels", &VoxelCharacter::HitVoxels);
}

void VoxelCharacter::OnCreate() {
    voxelMeshGenerator = Find<VoxelMeshGenerator>();

    for (VoxelBodyPart& part : voxelBodyParts) {
        // BreakOff lowers a count by one per voxel however often it is listed, so a list of 4, 4
        // would stick at 1 and the part would never be destroyed.
        KeepFirstOfEach(part.voxelsIds);
        part.voxelsCount = static_cast<int>(part.voxelsIds.size());
    }
}

void VoxelCharacter::AssignVoxelsToBodyParts() {
    voxelMeshGenerator = Find<VoxelMeshGenerator>();

    for (VoxelBodyPart& part : voxelBodyParts) {
        // A part without bones keeps the ids it has.
        if (part.bones.empty()) {
            Log::Warning("Нету назначенных костей в части тела типа {}", EnumName(part.bodyType));
        } else {
            part.voxelsIds = VoxelsOfBones(part.bones);
        }
        part.voxelsCount = static_cast<int>(part.voxelsIds.size());
    }
}

std::vector<int> VoxelCharacter::VoxelsOfBones(std::span<const Ref<Node>> bones) const {
    const SkinnedMeshRenderer& skin = *voxelMeshGenerator->inputSkinnedMesh;
    const std::vector<BoneWeight>& weights = skin.mesh->Data().boneWeights;
    const std::vector<int>& vertsIndex = voxelMeshGenerator->vertsIndex;

    std::vector<int> ids;
    // The id is a position in vertsIndex, which runs parallel to the voxels after vertex
    // generation. For a grid it is empty, and no ids result.
    for (int id = 0; id < std::ssize(vertsIndex); ++id) {
        const Ref<Node> driver = skin.bones.at(StrongestBone(weights.at(vertsIndex[id])));
        const auto isDriver = [&](const Ref<Node>& bone) { return bone->Name() == driver->Name(); };
        if (driver && std::ranges::any_of(bones, isDriver)) {
            ids.push_back(id);
        }
    }
    return ids;
}

void VoxelCharacter::HitVoxels(Vector3 hitWorldPoint, float hitRadius) {
    // A voxel counts off every part that lists it, so a part can lose one to another's turn.
    std::vector<int> countsBefore;
    // Say two parts list voxel 7 and it is the second part's last. The first part's turn takes
    // that count from 1 to 0, and in its own turn the second finds the voxel gone; only this
    // snapshot shows the loss.
    for (const VoxelBodyPart& part : voxelBodyParts) {
        countsBefore.push_back(part.voxelsCount);
    }

    for (std::size_t index = 0; index < voxelBodyParts.size(); ++index) {
        VoxelBodyPart& part = voxelBodyParts[index];
        for (const int id : part.voxelsIds) {
            if (IsWithinReach(id, hitWorldPoint, hitRadius)) {
                BreakOff(id, hitWorldPoint);
            }
        }

        // A part that lost nothing in this hit, one without voxels among them, stays as it is.
        const bool hasLost = part.voxelsCount < countsBefore[index];
        if (part.voxelsCount <= 0 && hasLost && !part.isDestroyed) {
            part.isDestroyed = true;
            onVoxelBodyPartDestroyed(part.bodyType);
        }
    }
}

bool VoxelCharacter::IsWithinReach(int voxelId, Vector3 point, float radius) const {
    if (voxelId < 0 || voxelId >= std::ssize(voxelMeshGenerator->voxels)) {
        return false;
    }

    // An empty node means the voxel has broken off already, so it is not counted twice.
    const Ref<Node> cube = voxelMeshGenerator->voxels[voxelId].voxelObject;
    return cube && glm::distance(cube->Position(), point) < radius;
}

void VoxelCharacter::BreakOff(int voxelId, Vector3 hitWorldPoint) {
    VoxelMeshGenerator::Voxel& voxel = voxelMeshGenerator->voxels[voxelId];
    // Raised while the node is still set, since listeners take it from the voxel. They must not
    // resize the generator's voxels, because the reference is used again below.
    onVoxelDestroyed(voxel, hitWorldPoint);
    voxel.voxelObject = {};
    voxel.disabled = true;

    for (VoxelBodyPart& part : voxelBodyParts) {
        if (Extensions::In(voxelId, part.voxelsIds)) {
            --part.voxelsCount;
        }
    }
}

} // namespace effects
