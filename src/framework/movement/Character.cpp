/*
 * Binds the parts of a figure to names and blends its run animation from the steering of its
 * movement module.
 */
#include "framework/movement/Character.h"

#include "framework/functions/Smoothing.h"

namespace Nerith::Core {

SKERRY_REGISTER(Character);

void Character::Describe(Type<Character>& type) {
    type.Field("rg", &Character::rg);
    type.Field("ragdoll", &Character::ragdoll);
    type.Field("currentCollider", &Character::currentCollider);
    type.Field("anim", &Character::anim);
    type.Field("graphic", &Character::graphic);
    type.Field("mesh", &Character::mesh);
    type.Field("skinnedMesh", &Character::skinnedMesh);
    type.Field("isInitialized", &Character::isInitialized);
    type.Field("isPlayer", &Character::isPlayer);
    type.Field("nickname", &Character::nickname);
    type.Field("movementModule", &Character::movementModule);
    type.Operation("Initialize", &Character::Initialize);
}

void Character::Initialize() {
    isInitialized = true;
}

void Character::UpdateAnimation() {
    // The legs are at a full run well before the stick is at its rim.
    constexpr float runGain = 2.5f;

    // The squared length keeps small pushes slow: a direction of length 0.5 gives 2.5 * 0.25 =
    // 0.625, and from about 0.63 on the result is held at 1.
    const float target = Clamp01(runGain * SquaredLength(movementModule->MoveDirection()));
    // Starts from the animator's own value, so a change made elsewhere is eased from, not
    // overwritten.
    anim->SetFloat(
        "Run", SmoothDamp(anim->GetFloat("Run"), target, animationDampingRef, animationSmoothTime));
}

} // namespace Nerith::Core
