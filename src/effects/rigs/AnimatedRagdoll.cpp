/*
 * Hands a character from its animator to physics and back. EnableRagdoll turns the animator off
 * and frees the bones; OnFrame then counts down while the hips are near the floor, and
 * DisableRagdollAndSync records where each bone lies and where the idle pose puts it. OnAfterFrame
 * moves the bones from one to the other until the blend value reaches 1, when they become
 * kinematic and the animator is switched on again. ragdollEnabled stays true until that moment.
 */
#include "effects/rigs/AnimatedRagdoll.h"

#include "engine/animation/AnimationClip.h"
#include "engine/physics/Physics.h"

namespace effects {
namespace {

constexpr float floorReach = 1;
constexpr float blendPerSecond = 2;

} // namespace

SKERRY_REGISTER(AnimatedRagdoll);

void AnimatedRagdoll::Describe(Type<AnimatedRagdoll>& type) {
    type.Field("autoEnableDelay", &AnimatedRagdoll::autoEnableDelay);
    type.Field("onRagdollEnabled", &AnimatedRagdoll::onRagdollEnabled);
    type.Field("onRagdollDisabled", &AnimatedRagdoll::onRagdollDisabled);
    type.Field("blendCurve", &AnimatedRagdoll::blendCurve);
    type.Field("animator", &AnimatedRagdoll::animator).Required();
    type.Field("ragdollHips", &AnimatedRagdoll::ragdollHips).Required();
    type.Field("ragdollBones", &AnimatedRagdoll::ragdollBones).Required();

    type.Operation("EnableRagdoll", &AnimatedRagdoll::EnableRagdoll);
    type.Operation("DisableRagdollAndSync", &AnimatedRagdoll::DisableRagdollAndSync);
}

void AnimatedRagdoll::OnFirstFrame() {
    SetBonesKinematic(true);
}

void AnimatedRagdoll::OnFrame() {
    TryToStand();
}

void AnimatedRagdoll::OnAfterFrame() {
    AnimationSync();
}

void AnimatedRagdoll::EnableRagdoll() {
    // During a blend this is still true and the bones are still free, so a call then only cancels
    // the blend and restarts the wait.
    if (!ragdollEnabled) {
        ragdollEnabled = true;
        animator->SetEnabled(false);
        for (const Ref<Rigidbody>& bone : ragdollBones) {
            bone->SetVelocity({});
            bone->SetAngularVelocity({});
        }
        SetBonesKinematic(false);
        onRagdollEnabled();
    }

    isAnimationBlending = false;
    standTime = autoEnableDelay;
}

// The count pauses off the floor and is not reset: with a delay of 1, 0.4 seconds on the floor
// leave 0.6 for the next contact.
void AnimatedRagdoll::TryToStand() {
    if (standTime <= 0 || !isGrounded()) {
        return;
    }

    standTime -= Time::Delta();
    if (standTime <= 0) {
        Log::Info("play");
        DisableRagdollAndSync();
    }
}

bool AnimatedRagdoll::isGrounded() {
    Physics::OverlapSphere(ragdollHips->Position(), floorReach, LayerMask::Of({"Floor"}), _floors);
    return !_floors.empty();
}

void AnimatedRagdoll::DisableRagdollAndSync() {
    PrepareRagdollToAnimationSync();
    blendValue = 0;
    isAnimationBlending = true;
    standTime = 0;
}

void AnimatedRagdoll::PrepareRagdollToAnimationSync() {
    _blends.clear();
    for (const Ref<Rigidbody>& body : ragdollBones) {
        Node* bone = body->GetNode();
        _blends.push_back(
            {.bone = bone, .startPosition = bone->Position(), .startRotation = bone->Rotation()});
    }

    // Sampling moves the real bones, so the starts must be read before it and the targets after
    // it.
    SampleIdlePose();

    for (BoneBlend& blend : _blends) {
        blend.targetPosition = blend.bone->Position();
        blend.targetRotation = blend.bone->Rotation();
    }
}

void AnimatedRagdoll::SampleIdlePose() {
    const Ref<Animator> own = Find<Animator>();
    for (const Ref<AnimationClip>& clip : own->Clips()) {
        // Case matters, and if several names match, the clip sampled last decides the pose.
        if (clip->Name().find("idle") != std::string::npos) {
            own->Sample(clip, 0);
        }
    }
}

void AnimatedRagdoll::AnimationSync() {
    if (!isAnimationBlending) {
        return;
    }

    // At 2 per second the blend lasts about half a second. The finishing frame still writes the
    // pose once more below.
    if (blendValue >= 1) {
        FinishBlendingAndDisable();
    }
    SmoothBoneRotations();
    blendValue += blendPerSecond * Time::Delta();
}

void AnimatedRagdoll::SmoothBoneRotations() {
    const float weight = Clamp01(blendCurve.Evaluate(blendValue));
    // The poses are in world space and moving a parent carries its children, so parents have to
    // come first.
    for (const BoneBlend& blend : _blends) {
        blend.bone->SetPose(Lerp(blend.startPosition, blend.targetPosition, weight),
                            Slerp(blend.startRotation, blend.targetRotation, weight));
    }
}

void AnimatedRagdoll::FinishBlendingAndDisable() {
    SetBonesKinematic(true);
    isAnimationBlending = false;
    animator->SetEnabled(true);
    ragdollEnabled = false;
    onRagdollDisabled();
}

void AnimatedRagdoll::SetBonesKinematic(bool isKinematic) {
    for (const Ref<Rigidbody>& bone : ragdollBones) {
        bone->SetKinematic(isKinematic);
    }
}

} // namespace effects
