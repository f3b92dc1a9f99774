#pragma once

#include "engine/physics/Collider.h"
#include "game/Prelude.h"

namespace game {

/// Lets the player catch a raccoon by touching it.
class PlayerInteract_CaptureRaccoon final : public Component {
public:
    static void Describe(Type<PlayerInteract_CaptureRaccoon>& type);

    /// Takes whatever has come within the player's reach.
    void Capture(Ref<Collider> collider);
};

} // namespace game
