/*
 * Dresses a character in a wearable by putting the wearable's mask on the body's materials and
 * then having an `Equipmentizer` work on the body's renderer. Without a target or a skinned
 * renderer beneath it nothing happens, while a missing mask or `Equipmentizer` skips just its own
 * step.
 */
#include "game/skins/SkinnedWearPreview.h"

#include "effects/rigs/Equipmentizer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"

namespace game {

SKERRY_REGISTER(SkinnedWearPreview);

void SkinnedWearPreview::Describe(Type<SkinnedWearPreview>&) {}

void SkinnedWearPreview::SetWearPreview(const ISkin& skin, Ref<Node> target) {
    if (!target) {
        return;
    }
    const Ref<SkinnedMeshRenderer> body = target->FindInChildren<SkinnedMeshRenderer>();
    if (!body) {
        return;
    }
    if (const Ref<Texture> mask = skin.GetWearAlphaMask()) {
        for (const Ref<Material>& material : body->OwnMaterials()) {
            material->SetTexture("_AlphaTex", mask);
        }
    }

    // The character's template may carry the re-mapper; otherwise the wearable's own does it.
    Ref<Equipmentizer> equipmentizer = target->FindInChildren<Equipmentizer>();
    if (!equipmentizer) {
        equipmentizer = FindInChildren<Equipmentizer>();
    }
    if (equipmentizer) {
        equipmentizer->Equip(body);
    }
}

} // namespace game
