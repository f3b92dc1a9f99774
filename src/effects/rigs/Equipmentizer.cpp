/*
 * Copies the target renderer's bones into this node's renderer by name, so that both meshes follow
 * one skeleton. A table of the target's bones is built first; the filled slots are then replaced
 * in place, which keeps the order that the mesh's bone indices refer to.
 */
#include "effects/rigs/Equipmentizer.h"

#include "engine/base/Table.h"

namespace effects {

SKERRY_REGISTER(Equipmentizer);

void Equipmentizer::Describe(Type<Equipmentizer>& type) {
    type.Field("autoEquip", &Equipmentizer::autoEquip);
    type.Field("autoTarget", &Equipmentizer::autoTarget);
    type.Operation("Equip", &Equipmentizer::Equip);
}

void Equipmentizer::OnFirstFrame() {
    if (autoEquip) {
        Equip(autoTarget);
    }
}

void Equipmentizer::Equip(Ref<SkinnedMeshRenderer> TargetMeshRenderer) {
    if (!TargetMeshRenderer) {
        return;
    }

    Table<Ref<Node>> targetBones;
    for (const Ref<Node>& bone : TargetMeshRenderer->bones) {
        if (bone) {
            // If two target bones share a name, the later one wins.
            targetBones[bone->Name()] = bone;
        }
    }

    for (Ref<Node>& bone : Find<SkinnedMeshRenderer>()->bones) {
        if (!bone) {
            continue;
        }

        const Ref<Node>* match = targetBones.Find(bone->Name());
        if (match == nullptr) {
            Log::Info("Unable to map bone \"{}\" to target skeleton.", bone->Name());
        }
        bone = match != nullptr ? *match : nullptr;
    }
}

} // namespace effects
