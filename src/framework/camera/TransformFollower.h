#pragma once

#include "framework/Prelude.h"

namespace Nerith::Core {

struct TransformFollowerPresetData;

/// Draws its node smoothly after a target, after every frame. To take the camera elsewhere, switch
/// the follower off, set the target, call `ForceUpdateAnimated`, and switch it on again afterwards.
class TransformFollower final : public Component {
public:
    /// The offset is in the world's space or the target's; or the goal is `targetPosition`.
    enum class PositionMode { worldMode, localMode, manualMode, None };

    /// The offset is the rotation itself, or adds to the target's, to `targetEulerRotation`, or to
    /// the look at the target.
    enum class RotationMode { worldMode, localMode, manualMode, lookAtMode, None };

    enum class AxisLock { None = 0, X = 1, Y = 2, Z = 4 };
    enum class AnimateType { PositionAndRotation, Position, Rotation };
    enum class InitialUpdateType { UpdateInstantly, UpdateSmoothly };

    static void Describe(Type<TransformFollower>& type);

    Ref<Node> target() const { return _target; }
    void SetTarget(Ref<Node> newTarget) { _target = newTarget; }
    void SetTarget(Ref<Node> newTarget, InitialUpdateType update);

    void SetPreset(const TransformFollowerPresetData& preset);
    void ChangePositionMode(PositionMode mode);
    void ChangeRotationMode(RotationMode mode);

    /// Snaps to the goal.
    void ForceUpdate(AnimateType animateType = AnimateType::PositionAndRotation);

    /// Travels to the goal as it is now. Earlier tweens of the node go on.
    void ForceUpdateAnimated(float time, tween::Ease ease,
                             AnimateType animateType = AnimateType::PositionAndRotation,
                             Callback<> onComplete = {}, bool ignoreTimeScale = false);

    /// Blends onto the goal as it moves, in place of any earlier blend.
    void ContiniousAnimate(float time, tween::Ease ease,
                           AnimateType animateType = AnimateType::PositionAndRotation,
                           Callback<> onComplete = {}, bool ignoreTimeScale = false);

    void Shake(float strength, float time, int vibrato);

    /// Axes on which the node keeps its own value.
    AxisLock positionLock = AxisLock::None;
    AxisLock rotationLock = AxisLock::None;

    Vector3 positionOffset;
    Vector3 eulerOffset;
    Vector3 targetPosition;
    Vector3 targetEulerRotation;
    float positionSmoothDamp = 0.1f; ///< Seconds.
    float rotationSmoothDamp = 0.1f;

private:
    void OnCreate() override;
    void OnAfterFrame() override;

    Vector3 GoalPosition() const;
    Vector3 GoalAngles() const;
    Vector3 UnlockedPosition() const;
    Vector3 UnlockedAngles() const;

    void FollowPosition();
    void FollowRotation();
    void Blend(Vector3 startPosition, Quaternion startRotation, float t, AnimateType animateType);
    void ResetSmoothing();
    Callback<> Arrival(Callback<> onComplete);

    PositionMode positionMode = PositionMode::worldMode;
    RotationMode rotationMode = RotationMode::worldMode;

    Ref<Node> _target;
    Vector3 vel;
    Vector3 refEuler;
    Vector3 shakeVector;
    tween::Tween continiousAnimate;
    tween::Tween shakeTween;
};

} // namespace Nerith::Core
