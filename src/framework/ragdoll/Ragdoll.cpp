#include "framework/ragdoll/Ragdoll.h"

#include "engine/graphics/SkinnedMeshRenderer.h"

namespace Nerith::Core {

SKERRY_REGISTER(Ragdoll);

void Ragdoll::Describe(Type<Ragdoll>& type) {
    type.Field("ragdollEnabled", &Ragdoll::ragdollEnabled);
    type.Field("ragdollParent", &Ragdoll::ragdollParent);
    type.Field("character", &Ragdoll::character);
    type.Field("ragdoll", &Ragdoll::ragdoll);
    type.Field("characterHip", &Ragdoll::characterHip);
    type.Field("ragdollHip", &Ragdoll::ragdollHip);
    type.Field("allCharacterBodyParts", &Ragdoll::allCharacterBodyParts);
    type.Field("allRagdollBodyParts", &Ragdoll::allRagdollBodyParts);
    type.Operation("InitializeRagdoll", &Ragdoll::InitializeRagdoll);
    type.Operation("EnableRagdoll", &Ragdoll::EnableRagdoll);
    type.Operation("DisableRagdoll", &Ragdoll::DisableRagdoll);
    type.Operation("ColorMesh", &Ragdoll::ColorMesh);
}

void Ragdoll::InitializeRagdoll() {
    const auto nameOf = [](const auto& part) -> const std::string& { return part->Name(); };

    allRagdollBodyParts = ragdollHip->FindAllInChildren<Rigidbody>(Search::IncludeInactive);
    std::ranges::stable_sort(allRagdollBodyParts, {}, nameOf);
    std::ranges::stable_sort(allCharacterBodyParts, {}, nameOf);
}

void Ragdoll::EnableRagdoll() {
    if (std::exchange(ragdollEnabled, true)) {
        return;
    }

    ragdoll->SetParent({});
    character->SetActive(false);
    ragdoll->SetActive(true);

    for (std::size_t index = 0; index < allCharacterBodyParts.size(); ++index) {
        const Node& bone = *allCharacterBodyParts[index];
        Node& limb = *allRagdollBodyParts.at(index)->GetNode();
        limb.SetLocalPosition(bone.LocalPosition());
        limb.SetLocalRotation(bone.LocalRotation());
    }
    SetBodiesKinematic(false);
}

void Ragdoll::DisableRagdoll() {
    if (!std::exchange(ragdollEnabled, false)) {
        return;
    }

    SetBodiesKinematic(true);
    ragdoll->SetActive(false);

    // It left from its place on the figure, and must fall from there again wherever that now is.
    ragdoll->SetParent(ragdollParent);
    ragdoll->SetPose(character->Position(), character->Rotation());
    character->SetActive(true);
}

void Ragdoll::ColorMesh(Color color) {
    const auto skin = ragdoll->FindInChildren<SkinnedMeshRenderer>(Search::IncludeInactive);
    const std::vector<Ref<Material>>& materials = skin->OwnMaterials();
    for (const std::size_t slot : {0U, 2U}) {
        if (slot < materials.size()) {
            materials[slot]->SetColor("_Color", color);
        }
    }
}

void Ragdoll::SetBodiesKinematic(bool isKinematic) {
    for (const Ref<Rigidbody>& body : allRagdollBodyParts) {
        body->SetKinematic(isKinematic);
    }
}

} // namespace Nerith::Core
