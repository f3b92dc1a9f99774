/*
 * Sets up a villager's body and acts out the two garden jobs. Each job plays its animation,
 * creates its tool on first use and makes the body kinematic, so that physics does not push the
 * villager away. Cutting also runs a routine that keeps the leaves in time with the animator.
 */
#include "game/characters/villagers/Villager.h"

#include "engine/particles/ParticleSystem.h"
#include "game/characters/Spawning.h"
#include "game/characters/villagers/VillagerAI.h"

namespace game {
namespace {

constexpr float villagerAnimationSpeed = 0.8f;

} // namespace

SKERRY_REGISTER(Villager);

void Villager::Describe(Type<Villager>& type) {
    type.Base<Character>();
    type.Field("behaviour", &Villager::behaviour).Required();
    type.Field("cutToolPrefab", &Villager::cutToolPrefab).Required();
    type.Field("wateringToolPrefab", &Villager::wateringToolPrefab).Required();
    type.Field("rightHand", &Villager::rightHand).Required();
}

void Villager::OnCreate() {
    Initialize();
    behaviour->InitializeAI();
}

void Villager::Initialize() {
    Character::Initialize();
    anim->SetFloat("speed", villagerAnimationSpeed);
}

void Villager::Hide() {
    Vanish(this, behaviour);
}

void Villager::Show() {
    Reappear(this, behaviour);
}

void Villager::StartCutBush() {
    anim->SetBool("cut", true);
    // The tool is kept after the first call, so starting the job again does not put a second one
    // in the hand.
    if (!_cutTool) {
        _cutTool = Instantiate(cutToolPrefab, rightHand);
        _cutTool->SetLocalPosition({});
        _cutTool->SetLocalRotation({});
    }
    rg->SetKinematic(true);

    // Two of these routines at once would both flip cutID and cancel each other out.
    _leaves.Stop();
    _leaves = Start(ScatterLeaves(_cutTool->FindInChildren<ParticleSystem>()));
}

Routine Villager::ScatterLeaves(Ref<ParticleSystem> leaves) {
    while (true) {
        leaves->Play();
        co_await Until([this] { return anim->CurrentState() == "look"; });

        leaves->Stop();
        // Flips between 0 and 1 during the look, so the animator has the other way of cutting
        // before the next cut begins.
        cutID = 1 - cutID;
        anim->SetFloat("cut id", static_cast<float>(cutID));
        co_await Until([this] { return anim->CurrentState() == "Cut"; });
    }
}

void Villager::StartWatering() {
    anim->Play("Watering");
    if (!_wateringTool) {
        _wateringTool = Instantiate(wateringToolPrefab, Ref<Node>(GetNode()));
    }
    rg->SetKinematic(true);
}

} // namespace game
