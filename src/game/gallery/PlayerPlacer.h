#pragma once

#include "game/Prelude.h"

namespace game {

/// Puts the player somewhere in a gallery, as if they had walked there, so that a wired call can
/// stand them on an offer or a spot and let its trigger do the rest.
class PlayerPlacer final : public Component {
public:
    static void Describe(Type<PlayerPlacer>& type);

    void StandAt(Vector3 place);
};

} // namespace game
