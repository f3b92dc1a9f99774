/*
 * Scales figures in and out with tweens, each paired with the same puff effect. Vanish and
 * Reappear mirror one another: the brain stops before the shrinking begins and starts only after
 * the growing ends. SendOut makes its copy appear through PopIn.
 */
#include "game/characters/Spawning.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "framework/config/Database.h"

namespace game {
namespace {

constexpr float popInScale = 0.05f;
constexpr float characterPopSeconds = 0.35f;
constexpr float standingRoom = 0.5f;

} // namespace

void PopIn(Ref<Node> node) {
    tween::Scale(node, 1, characterPopSeconds).From(popInScale);
    Database::PlayEffect("Character_show", node->Position());
}

void Vanish(Ref<Character> character, Ref<IArtificialBehavior> brain) {
    brain->DisableAI();

    // A Reappear under way is dropped here, or its completion would switch the brain back on.
    tween::Kill(character->graphic);
    tween::Scale(character->graphic, popInScale, characterPopSeconds)
        .OnComplete({character, [character] { character->GetNode()->SetActive(false); }});
    Database::PlayEffect("Character_show", character->Position());
}

void Reappear(Ref<Character> character, Ref<IArtificialBehavior> brain) {
    character->GetNode()->SetActive(true);

    // Without this, a Vanish cut short could still deactivate the node on completing. Growth goes
    // on from the present scale.
    tween::Kill(character->graphic);
    tween::Scale(character->graphic, 1, characterPopSeconds).OnComplete({character, [brain] {
                                                                             brain->EnableAI();
                                                                         }});
    Database::PlayEffect("Character_show", character->Position());
}

Vector3 RandomGroundOffset() {
    const Vector2 offset = Random::Shared().InsideUnitCircle();
    // The circle's second axis becomes Z, so the offset has no height.
    return {offset.x, 0, offset.y};
}

Ref<Node> SendOut(Ref<Node> prefab, Ref<Node> door) {
    const Ref<Node> sent = Instantiate(prefab, door->Position(), door->Rotation());
    PopIn(sent);
    return sent;
}

bool IsAnyoneAt(Vector3 point) {
    return !Physics::OverlapSphere(point, standingRoom, LayerMask::Of({"NPC", "NPC2", "Player"}))
                .empty();
}

} // namespace game
