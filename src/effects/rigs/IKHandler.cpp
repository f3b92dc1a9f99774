/*
 * Feeds the animator's IK pass from three weights and one target. The setters start tweens that
 * write the weight fields over time, and FillPass, hooked to the animator in OnCreate, copies the
 * current values into the pass, so a fade shows up without further calls.
 */
#include "effects/rigs/IKHandler.h"

namespace effects {

SKERRY_REGISTER(IKHandler);

void IKHandler::Describe(Type<IKHandler>& type) {
    type.Field("targetType", &IKHandler::targetType);
    type.Field("ikTargetPosition", &IKHandler::ikTargetPosition);
    type.Field("ikTarget", &IKHandler::ikTarget);
    type.Field("rightHandEulerOffset", &IKHandler::rightHandEulerOffset);
    type.Field("rightHandWeight", &IKHandler::rightHandWeight);
    type.Field("headWeight", &IKHandler::headWeight);
    type.Field("bodyWeight", &IKHandler::bodyWeight);

    type.Operation("SetHandWeight", &IKHandler::SetHandWeight);
    type.Operation("SetHeadWeight", &IKHandler::SetHeadWeight);
    type.Operation("SetBodyWeight", &IKHandler::SetBodyWeight);
    type.Operation("ResetAllWeight", &IKHandler::ResetAllWeight);
}

void IKHandler::OnCreate() {
    anim = Find<Animator>();
    anim->onIkPass.Add(this, &IKHandler::FillPass);
}

void IKHandler::SetHandWeight(float weight, float time) {
    FadeWeight(handTween, &IKHandler::rightHandWeight, weight, time);
}

void IKHandler::SetHeadWeight(float weight, float time) {
    FadeWeight(headTween, &IKHandler::headWeight, weight, time);
}

void IKHandler::SetBodyWeight(float weight, float time) {
    FadeWeight(bodyTween, &IKHandler::bodyWeight, weight, time);
}

void IKHandler::ResetAllWeight(float time) {
    SetBodyWeight(0, time);
    SetHandWeight(0, time);
    SetHeadWeight(0, time);
}

// Each weight has its own tween, so the three fade independently. Killing the old one first keeps
// two tweens from writing the same field; a fade to 1 cut short at 0.6 by a fade to 0 goes on from
// 0.6.
void IKHandler::FadeWeight(tween::Tween& fade, float IKHandler::* weight, float to, float time) {
    const auto write = [this, weight](float value) { this->*weight = value; };

    fade.Kill();
    fade = tween::Number(this->*weight, to, time, {this, write});
    fade.SetEase(tween::Ease::InOutSine).SetRealTime();
}

void IKHandler::FillPass(IkPass& pass) {
    // The hook stays in place while the component is disabled, so the pass has to be left
    // untouched here.
    if (!IsActiveAndEnabled()) {
        return;
    }

    pass.rightHandRotationWeight = rightHandWeight;
    // The look must be on if either part uses it: head 0.8 and body 0.3 give 0.8.
    pass.lookAtWeight = std::max(headWeight, bodyWeight);
    pass.bodyWeight = bodyWeight;
    pass.headWeight = headWeight;

    if (ikTarget) {
        anim->SetLayerWeight(0, rightHandWeight);
    }

    const std::optional<Vector3> target = TargetPoint();
    if (!target) {
        pass.lookAtWeight = 0;
        return;
    }
    if (pass.lookAtWeight > 0) {
        pass.lookAtPosition = *target;
    }
    if (rightHandWeight > 0) {
        LookHandToPlayer(pass);
    }
}

void IKHandler::LookHandToPlayer(IkPass& pass) const {
    const std::optional<Vector3> target = TargetPoint();
    if (!target) {
        return;
    }

    // Taken from the hand's present position, so it must come before the goal overwrites that
    // position below. The offset is multiplied on the right and so turns in the hand's own frame.
    const Vector3 direction = Normalized(*target - pass.rightHandPosition);
    pass.rightHandRotation = LookRotation(direction) * FromEuler(rightHandEulerOffset);
    pass.rightHandPositionWeight = rightHandWeight;
    pass.rightHandPosition = *target;
}

std::optional<Vector3> IKHandler::TargetPoint() const {
    if (targetType == TargetType::vector) {
        return ikTargetPosition;
    }
    return ikTarget ? std::optional(ikTarget->Position()) : std::nullopt;
}

} // namespace effects
