#include "framework/ragdoll/RagdollWizardStatic.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/SphereCollider.h"
#include "framework/functions/Extensions.h"

namespace Nerith::Core {
namespace {

std::vector<Ref<Node>> BonesFrom(Ref<Node> root) {
    std::vector<Ref<Node>> bones = root->Descendants(Search::IncludeInactive);
    bones.insert(bones.begin(), root);
    return bones;
}

template <class T>
void CopyAll(const Node& source, Ref<Node> target) {
    for (const Ref<T>& original : source.FindAll<T>()) {
        Extensions::AddComponent(target, original);
    }
}

} // namespace

std::vector<Ref<Rigidbody>> RagdollWizardStatic::CreateRagdoll(std::span<const Ref<Node>> parts,
                                                               Ref<Node> hip) {
    std::vector<Ref<Rigidbody>> bodies;
    for (const Ref<Node>& part : parts) {
        bodies.push_back(part->AddComponent<Rigidbody>());
    }
    for (const Ref<Node>& part : parts) {
        if (part != hip) {
            part->AddComponent<CharacterJoint>();
        }
    }
    ConnectJoints(hip);
    return bodies;
}

void RagdollWizardStatic::CopyRagdoll(Ref<Node> sourceHips, Ref<Node> targetHips) {
    const std::vector<Ref<Node>> sources = BonesFrom(sourceHips);
    const std::vector<Ref<Node>> targets = BonesFrom(targetHips);
    if (sources.size() != targets.size()) {
        throw std::invalid_argument("a ragdoll can be copied only onto bones of the same shape");
    }

    for (std::size_t index = 0; index < sources.size(); ++index) {
        CopyAll<Rigidbody>(*sources[index], targets[index]);
        CopyAll<BoxCollider>(*sources[index], targets[index]);
        CopyAll<CapsuleCollider>(*sources[index], targets[index]);
        CopyAll<SphereCollider>(*sources[index], targets[index]);
        CopyAll<CharacterJoint>(*sources[index], targets[index]);
    }
}

void RagdollWizardStatic::ConnectJoints(Ref<Node> targetBonesRoot) {
    for (const Ref<Node>& bone : BonesFrom(targetBonesRoot)) {
        if (const Ref<CharacterJoint> joint = bone->Find<CharacterJoint>()) {
            const Ref<Node> parent = bone->Parent();
            joint->SetConnectedBody(parent ? parent->FindInParents<Rigidbody>() : nullptr);
        }
    }
}

void RagdollWizardStatic::RemoveRagdoll(Ref<Node> targetBonesRoot, bool includeColliders,
                                        std::span<const std::string> exludeNames) {
    for (const Ref<Node>& bone : BonesFrom(targetBonesRoot)) {
        if (std::ranges::find(exludeNames, bone->Name()) != exludeNames.end()) {
            continue;
        }
        DestroyNow(bone->Find<CharacterJoint>());
        DestroyNow(bone->Find<Rigidbody>());
        if (includeColliders) {
            DestroyNow(bone->Find<Collider>());
        }
    }
}

} // namespace Nerith::Core
