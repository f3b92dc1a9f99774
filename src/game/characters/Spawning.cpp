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

bool IsAnyoneAt(Vector3 point) {
    return !Physics::OverlapSphere(point, standingRoom, LayerMask::Of({"NPC", "NPC2", "Player"}))
                .empty();
}

} // namespace game
