#pragma once

#include "engine/physics/Rigidbody.h"
#include "framework/Prelude.h"

#include <span>

namespace Nerith::Core {

/// Builds, copies and removes the bodies and joints of a ragdoll on a tree of bones. Inactive bones
/// count everywhere.
class RagdollWizardStatic {
public:
    /// Gives every part a body, and every part but the hip a joint. Returns the bodies in order.
    static std::vector<Ref<Rigidbody>> CreateRagdoll(std::span<const Ref<Node>> parts,
                                                     Ref<Node> hip);

    /// Copies bodies, colliders and joints, bone by bone. The joints hang from the source's
    /// bodies until `ConnectJoints`. Throws, having changed nothing, when the trees differ in size.
    static void CopyRagdoll(Ref<Node> sourceHips, Ref<Node> targetHips);

    /// Connects each joint to the nearest body above it.
    static void ConnectJoints(Ref<Node> targetBonesRoot);

    static void RemoveRagdoll(Ref<Node> targetBonesRoot, bool includeColliders,
                              std::span<const std::string> exludeNames = {});
};

} // namespace Nerith::Core
