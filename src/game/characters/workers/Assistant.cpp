/*
 * Ties an assistant's steering and load to its animations. Steering events choose between running
 * and idle, while each frame updates the carried stack and the animator. The first frame settles
 * the carrying capacity and only then starts the AI.
 */
#include "game/characters/workers/Assistant.h"

#include "game/characters/workers/AssistantAI.h"
#include "game/resources/carrying/CharacterResourceHolder.h"

namespace game {
namespace {

constexpr int assistantCapacity = 3;
constexpr float runningSteering = 0.1f;
constexpr float leanPerSidewaysSteering = 2;

} // namespace

SKERRY_REGISTER(Assistant);

void Assistant::Describe(Type<Assistant>& type) {
    type.Base<Character>();
    type.Field("behaviour", &Assistant::behaviour).Required();
    type.Field("_resourceHolder", &Assistant::_resourceHolder).Required();
    type.Field("_assistantCapacityUpgrade", &Assistant::_assistantCapacityUpgrade);
    type.Field("_assistantSpeedUpgrade", &Assistant::_assistantSpeedUpgrade);
}

void Assistant::Initialize() {
    Character::Initialize();
    movementModule->onNewMoveDirection.Add(this, &Assistant::OnSteered);
}

void Assistant::OnSteered(Vector3 direction) const {
    // Steering of 0.1 or less counts as standing still, so a tiny leftover direction does not make
    // the assistant run on the spot.
    const bool runs = glm::length(direction) > runningSteering;
    movementModule->SetMovementState(runs ? MovementState::running : MovementState::idle);
}

void Assistant::OnFirstFrame() {
    _resourceHolder->SetBaseMaxResourcesCapacity(assistantCapacity);
    _resourceHolder->ApplyMaxResourcesCapacity();
    behaviour->EnableAI();
}

void Assistant::OnFrame() {
    UpdateAnimation();
    _resourceHolder->UpdateStackPosition(movementModule->MoveDirection());
}

void Assistant::UpdateAnimation() {
    anim->SetBool("Has_items", _resourceHolder->GetResourceCount() > 0);
    Character::UpdateAnimation();

    // In the assistant's own space x is the sideways part, whichever way it faces. A value of 0.3
    // gives a lean of 0.6, and from 0.5 on the lean stays at 1.
    const float sideways = GetNode()->InverseTransformDirection(movementModule->MoveDirection()).x;
    const float lean = Clamp(leanPerSidewaysSteering * sideways, -1, 1);
    // The smoothing starts from the animator's present value, and animationRotationRef carries its
    // speed from one call to the next.
    anim->SetFloat("Rotate", SmoothDamp(anim->GetFloat("Rotate"), lean, animationRotationRef,
                                        animationSmoothTime));
}

void Assistant::PauseAssistant() {
    behaviour->DisableAI();
}

void Assistant::ResumeAssistant() {
    behaviour->EnableAI();
}

} // namespace game
