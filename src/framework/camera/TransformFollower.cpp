/*
 * Works out a goal position and rotation from the target, the modes, the offsets and the locks,
 * and brings the node there in one of three ways: damped after every frame, at once, or by a
 * tween. `GoalPosition` and `GoalAngles` serve all three; the damped way and `Blend` ask again at
 * each step, while `ForceUpdateAnimated` asks once at its start. `vel` and `refEuler` carry the
 * damping's speed between frames, and are cleared after a snap or a finished journey.
 * `shakeVector` is set by the shake's tween and reaches the node through `FollowPosition` or
 * `Blend`.
 */
#include "framework/camera/TransformFollower.h"

#include "framework/camera/FollowerPresets.h"
#include "framework/functions/Axis.h"
#include "framework/functions/Extensions.h"
#include "framework/functions/Smoothing.h"

namespace Nerith::Core {

namespace {

using AnimateType = TransformFollower::AnimateType;
using AxisLock = TransformFollower::AxisLock;

constexpr float retargetSeconds = 0.3f;

bool AnimatesPosition(AnimateType animateType) {
    return animateType != AnimateType::Rotation;
}

bool AnimatesRotation(AnimateType animateType) {
    return animateType != AnimateType::Position;
}

// A locked axis takes the node's present value as its goal. With the goal (4, 5, 6), the node at
// (1, 2, 3) and Y locked, the result is (4, 2, 6).
Vector3 WithLockedAxes(Vector3 goal, Vector3 own, AxisLock locks) {
    return {HasFlag(locks, AxisLock::X) ? own.x : goal.x,
            HasFlag(locks, AxisLock::Y) ? own.y : goal.y,
            HasFlag(locks, AxisLock::Z) ? own.z : goal.z};
}

} // namespace

SKERRY_REGISTER(TransformFollower);

void TransformFollower::Describe(Type<TransformFollower>& type) {
    type.Field("positionMode", &TransformFollower::positionMode);
    type.Field("rotationMode", &TransformFollower::rotationMode);
    type.Field("positionLock", &TransformFollower::positionLock);
    type.Field("rotationLock", &TransformFollower::rotationLock);
    type.Field("positionOffset", &TransformFollower::positionOffset);
    type.Field("eulerOffset", &TransformFollower::eulerOffset);
    type.Field("targetPosition", &TransformFollower::targetPosition);
    type.Field("targetEulerRotation", &TransformFollower::targetEulerRotation);
    type.Field("positionSmoothDamp", &TransformFollower::positionSmoothDamp);
    type.Field("rotationSmoothDamp", &TransformFollower::rotationSmoothDamp);
}

void TransformFollower::OnCreate() {
    if (_target) {
        ForceUpdate();
    }
}

// Settings

void TransformFollower::SetTarget(Ref<Node> newTarget, InitialUpdateType update) {
    _target = newTarget;
    // An empty target is stored as well, but starts no snap and no blend.
    if (!_target) {
        return;
    }

    if (update == InitialUpdateType::UpdateInstantly) {
        ForceUpdate();
    } else {
        ContiniousAnimate(retargetSeconds, tween::Ease::Linear);
    }
}

void TransformFollower::SetPreset(const TransformFollowerPresetData& preset) {
    positionOffset = preset.positionOffset;
    eulerOffset = preset.eulerOffset;
    positionSmoothDamp = preset.positionDamping;
    rotationSmoothDamp = preset.rotationDamping;

    // Changing a mode clears its speed, so a mode that stays the same is left alone and the motion
    // carries on without a break.
    if (preset.positionMode != positionMode) {
        ChangePositionMode(preset.positionMode);
    }
    if (preset.rotationMode != rotationMode) {
        ChangeRotationMode(preset.rotationMode);
    }
}

void TransformFollower::ChangePositionMode(PositionMode mode) {
    // The speed was built up towards the old mode's goal and would carry the node off course under
    // the new one.
    vel = Vector3(0);
    shakeVector = Vector3(0);
    positionMode = mode;
}

void TransformFollower::ChangeRotationMode(RotationMode mode) {
    refEuler = Vector3(0);
    rotationMode = mode;
}

// The goal

Vector3 TransformFollower::GoalPosition() const {
    return WithLockedAxes(UnlockedPosition(), Position(), positionLock);
}

Vector3 TransformFollower::GoalAngles() const {
    return WithLockedAxes(UnlockedAngles(), GetNode()->EulerAngles(), rotationLock);
}

Vector3 TransformFollower::UnlockedPosition() const {
    // Comes before the test of `_target` because this mode needs none.
    if (positionMode == PositionMode::manualMode) {
        return targetPosition;
    }
    if (!_target || positionMode == PositionMode::None) {
        return Vector3(0);
    }
    // In local mode the offset turns with the target, so a point behind it stays behind it; in
    // world mode the offset keeps its direction.
    return positionMode == PositionMode::localMode ? _target->TransformPoint(positionOffset)
                                                   : _target->Position() + positionOffset;
}

Vector3 TransformFollower::UnlockedAngles() const {
    // Guards the uses of `_target` below; manual mode makes none.
    if (!_target && rotationMode != RotationMode::manualMode) {
        return Vector3(0);
    }

    switch (rotationMode) {
    case RotationMode::worldMode:
        return eulerOffset;
    case RotationMode::localMode:
        // The rotations are multiplied, not added as angles, so that the offset turns about the
        // target's own axes.
        return ToEuler(_target->Rotation() * FromEuler(eulerOffset));
    case RotationMode::manualMode:
        return targetEulerRotation + eulerOffset;
    case RotationMode::lookAtMode:
        return ToEuler(LookRotation(Normalized(_target->Position() - Position()))) + eulerOffset;
    case RotationMode::None:
        break;
    }
    return Vector3(0);
}

// Following

void TransformFollower::OnAfterFrame() {
    // The position goes first, because `lookAtMode` aims from where the node stands and should see
    // this frame's place.
    FollowPosition();
    FollowRotation();
}

void TransformFollower::FollowPosition() {
    const bool hasGoal = _target || positionMode == PositionMode::manualMode;
    if (!hasGoal || positionMode == PositionMode::None) {
        return;
    }

    // The shake is added after the damping, which would otherwise soften it. The next frame starts
    // from the shaken place and is drawn back to the goal.
    const Vector3 next =
        SmoothDamp(Position(), GoalPosition(), vel, positionSmoothDamp) + shakeVector;
    if (Extensions::isVectorHasNaN(next)) {
        // `SmoothDamp` updates `vel` as well, so a NaN left there would spoil every later frame.
        vel = Vector3(0);
    } else if (!Approximately(next, Position())) {
        GetNode()->SetPosition(next);
    }
}

void TransformFollower::FollowRotation() {
    const Vector3 next = Utilities::SmoothDampEulerAngle(GetNode()->EulerAngles(), GoalAngles(),
                                                         refEuler, rotationSmoothDamp);
    // `None` has zero angles as its goal, so writing them would turn the node instead of leaving
    // it alone.
    if (rotationMode != RotationMode::None && !Extensions::isVectorHasNaN(next)) {
        GetNode()->SetEulerAngles(next);
    }
}

void TransformFollower::ResetSmoothing() {
    vel = Vector3(0);
    refEuler = Vector3(0);
}

// Snaps and journeys

void TransformFollower::ForceUpdate(AnimateType animateType) {
    const Vector3 position = GoalPosition();
    const Vector3 angles = GoalAngles();

    if (AnimatesPosition(animateType)) {
        GetNode()->SetPosition(position);
    }
    if (AnimatesRotation(animateType)) {
        GetNode()->SetEulerAngles(angles);
    }
    // Any speed left from before the snap would push the node away from the goal in the next
    // frame.
    ResetSmoothing();
}

void TransformFollower::ForceUpdateAnimated(float time, tween::Ease ease, AnimateType animateType,
                                            Callback<> onComplete, bool ignoreTimeScale) {
    tween::Tween last;
    if (AnimatesPosition(animateType)) {
        last = tween::Move(GetNode(), GoalPosition(), time);
        last.SetEase(ease).SetRealTime(ignoreTimeScale);
    }
    if (AnimatesRotation(animateType)) {
        last = tween::Rotate(GetNode(), FromEuler(GoalAngles()), time);
        last.SetEase(ease).SetRealTime(ignoreTimeScale);
    }
    // Each `AnimateType` starts at least one tween, so `last` is set. When both run they share
    // time and ease, and hanging the callback on the second alone makes it run once.
    last.OnComplete(Arrival(std::move(onComplete)));
}

void TransformFollower::ContiniousAnimate(float time, tween::Ease ease, AnimateType animateType,
                                          Callback<> onComplete, bool ignoreTimeScale) {
    // The starting pose is captured by value, so each step blends from the same start to the goal
    // of that moment. From 0, a goal at 10 gives 5 at `t` 0.5, and a goal that has moved to 20
    // gives 15 at 0.75.
    const auto blend = [this, animateType, position = Position(), rotation = GetNode()->Rotation()](
                           float t) { Blend(position, rotation, t, animateType); };

    // Two blends at once would both write the node's pose.
    continiousAnimate.Kill();
    continiousAnimate = tween::Number(0, 1, time, {this, blend})
                            .SetEase(ease)
                            .SetRealTime(ignoreTimeScale)
                            .OnComplete(Arrival(std::move(onComplete)));
}

void TransformFollower::Blend(Vector3 startPosition, Quaternion startRotation, float t,
                              AnimateType animateType) {
    const Vector3 position =
        AnimatesPosition(animateType) ? Lerp(startPosition, GoalPosition(), t) : Position();

    if (AnimatesRotation(animateType)) {
        GetNode()->SetRotation(Lerp(startRotation, FromEuler(GoalAngles()), t));
    }
    GetNode()->SetPosition(position + shakeVector);
}

Callback<> TransformFollower::Arrival(Callback<> onComplete) {
    return {this, [this, onComplete = std::move(onComplete)] {
                // The smoothing is cleared first, so that `onComplete` can switch the follower on
                // again from rest.
                ResetSmoothing();
                onComplete();
            }};
}

void TransformFollower::Shake(float strength, float time, int vibrato) {
    shakeTween.Kill();
    // A killed shake leaves its last displacement behind, and the new one would take that as its
    // starting point.
    shakeVector = Vector3(0);
    // The shake moves along the world's X and Y only, as `shakeVector` is added to a world
    // position.
    shakeTween = tween::Shake(
        this, [this] { return shakeVector; }, [this](Vector3 shake) { shakeVector = shake; },
        {strength, strength, 0}, time, vibrato);
}

} // namespace Nerith::Core
