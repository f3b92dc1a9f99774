/*
 * Remembers the moveable of the player who enters the trigger and forgets it on exit or when
 * disabled. Other colliders on the layer are ignored unless a PlayerBuilder is above them.
 */
#include "game/offers/pickups/PlayerTrigger.h"

#include "engine/physics/Contacts.h"
#include "game/characters/player/PlayerBuilder.h"

namespace game {

SKERRY_REGISTER(PlayerTrigger);

bool PlayerTrigger::HasPlayerAndIdle() const {
    // The presence test must come first, as the moveable is empty while nobody is inside.
    return HasPlayer() && _collisionMoveable->GetMovementState() == MovementState::idle;
}

void PlayerTrigger::OnCreate() {
    // The body alone counts, and not the wider reach with which it picks things up.
    Contacts& contacts = Contacts::Of(this);
    contacts.layers = LayerMask::Of({"Player"});
    contacts.onTriggerEnter.Add(this, &PlayerTrigger::OnEnter);
    contacts.onTriggerExit.Add(this, &PlayerTrigger::OnExit);
}

void PlayerTrigger::OnEnter(Ref<Collider> other) {
    if (other->FindInParents<PlayerBuilder>()) {
        _collisionMoveable = other->FindInParents<IMoveable>();
    }
}

void PlayerTrigger::OnExit(Ref<Collider> other) {
    if (other->FindInParents<IMoveable>() == _collisionMoveable) {
        _collisionMoveable = {};
    }
}

} // namespace game
