#pragma once

#include "effects/Prelude.h"
#include "engine/animation/Animator.h"
#include "engine/animation/IkPass.h"

namespace effects {

/// Turns a person's head and body toward a target, and has the right hand reach for it.
class IKHandler final : public Component {
public:
    /// Whether the target is `ikTarget` or `ikTargetPosition`.
    enum class TargetType { transform, vector };

    static void Describe(Type<IKHandler>& type);

    /// Each fades from the present weight, over seconds of real time.
    void SetHandWeight(float weight, float time);
    void SetHeadWeight(float weight, float time);
    void SetBodyWeight(float weight, float time);
    void ResetAllWeight(float time);

    /// Places the right hand's goal.
    void LookHandToPlayer(IkPass& pass) const;

    TargetType targetType = TargetType::transform;
    Vector3 ikTargetPosition;
    Ref<Node> ikTarget;
    Vector3 rightHandEulerOffset;
    Ref<Animator> anim;

    float rightHandWeight = 0;
    float headWeight = 0;
    float bodyWeight = 0;

private:
    void OnCreate() override;

    void FillPass(IkPass& pass);
    std::optional<Vector3> TargetPoint() const;
    void FadeWeight(tween::Tween& fade, float IKHandler::* weight, float to, float time);

    tween::Tween handTween;
    tween::Tween headTween;
    tween::Tween bodyTween;
};

} // namespace effects
