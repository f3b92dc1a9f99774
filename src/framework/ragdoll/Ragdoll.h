#pragma once

#include "engine/physics/Rigidbody.h"
#include "framework/Prelude.h"

namespace Nerith::Core {

/// Swaps a figure's animated model for a second one of jointed bodies, which falls from the same
/// pose. The two models' bones bear the same names.
class Ragdoll : public Component {
public:
    static void Describe(Type<Ragdoll>& type);

    /// Pairs each bone with its body. It comes before the first `EnableRagdoll`.
    void InitializeRagdoll();

    /// The fallen model leaves its parent, so that it no longer follows the figure.
    void EnableRagdoll();
    void DisableRagdoll();

    /// Tints the fallen model's first and third materials.
    virtual void ColorMesh(Color color);

    bool ragdollEnabled = false;
    Ref<Node> ragdollParent; ///< Where the fallen model waits while it is not needed.
    Ref<Node> character;     ///< The animated model.
    Ref<Node> ragdoll;
    Ref<Node> characterHip;
    Ref<Rigidbody> ragdollHip;

    /// Once initialised, the same index in both is the same bone.
    std::vector<Ref<Node>> allCharacterBodyParts;
    std::vector<Ref<Rigidbody>> allRagdollBodyParts;

private:
    void SetBodiesKinematic(bool isKinematic);
};

} // namespace Nerith::Core
