#pragma once

#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/physics/Collider.h"
#include "framework/movement/CharacterMovementModule.h"
#include "framework/ragdoll/Ragdoll.h"

namespace Nerith::Core {

/// The base of every walking figure: it knows the parts of its body.
class Character : public Component {
public:
    static void Describe(Type<Character>& type);

    /// Subclasses call this one first.
    virtual void Initialize();

    Ref<Rigidbody> rg;
    Ref<Ragdoll> ragdoll;
    Ref<Collider> currentCollider;
    Ref<Animator> anim;
    Ref<Node> graphic; ///< The visible model, which is scaled as the figure appears and vanishes.
    Ref<MeshRenderer> mesh;
    Ref<SkinnedMeshRenderer> skinnedMesh;
    bool isInitialized = false;
    bool isPlayer = false;
    std::string nickname;
    Ref<CharacterMovementModule> movementModule;

protected:
    static constexpr float animationSmoothTime = 0.1f;

    /// Eases the animator's "Run" toward how hard the figure is steered. Subclasses call it from a
    /// step of their choice.
    virtual void UpdateAnimation();

    float animationDampingRef = 0;
};

} // namespace Nerith::Core
