/*
 * Sets the position of the player's host node outright, with no walk between, and only logs a
 * warning when there is no player.
 */
#include "game/gallery/PlayerPlacer.h"

#include "game/characters/player/PlayerBehaviour.h"

namespace game {

SKERRY_REGISTER(PlayerPlacer);

void PlayerPlacer::Describe(Type<PlayerPlacer>& type) {
    type.Operation("StandAt", &PlayerPlacer::StandAt);
}

void PlayerPlacer::StandAt(Vector3 place) {
    const Ref<PlayerBehaviour> player = PlayerBehaviour::Get();
    if (!player) {
        Log::Warning("No player to stand anywhere");
        return;
    }
    player->host->GetNode()->SetPosition(place);
}

} // namespace game
