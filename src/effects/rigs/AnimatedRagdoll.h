#pragma once

#include "effects/Prelude.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace effects {

/// Lets an animated character fall as a ragdoll. When it has lain on the layer "Floor" for a while,
/// its bones blend back into the idle pose and the animator takes over again.
class AnimatedRagdoll final : public Component {
public:
    static void Describe(Type<AnimatedRagdoll>& type);

    /// If it has fallen already, this only starts the wait afresh.
    void EnableRagdoll();
    /// Starts to stand up now.
    void DisableRagdollAndSync();

    bool ragdollEnabled = false;
    float autoEnableDelay = 1; ///< Seconds on the floor before it stands up; at 0 it never does.
    Event<> onRagdollEnabled;
    Event<> onRagdollDisabled;

private:
    /// The way of one bone from where it fell to the idle pose, in the world.
    struct BoneBlend {
        Ref<Node> bone;
        Vector3 startPosition;
        Quaternion startRotation;
        Vector3 targetPosition;
        Quaternion targetRotation;
    };

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    void TryToStand();
    bool isGrounded();
    void PrepareRagdollToAnimationSync();
    void SampleIdlePose();
    void AnimationSync();
    void SmoothBoneRotations();
    void FinishBlendingAndDisable();
    void SetBonesKinematic(bool isKinematic);

    AnimationCurve blendCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    Ref<Animator> animator;
    Ref<Rigidbody> ragdollHips;
    std::vector<Ref<Rigidbody>> ragdollBones; ///< Parents before their children.

    std::vector<BoneBlend> _blends;
    ColliderList _floors;
    float blendValue = 0;
    bool isAnimationBlending = false;
    float standTime = 0; ///< 0 while it is not waiting to stand up.
};

} // namespace effects
