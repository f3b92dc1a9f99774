/*
 * Starts the body shake and plays the appearing effect, once, on the first frame.
 */
#include "game/vehicles/services/MedicTruck.h"

#include "framework/config/Database.h"

namespace game {

SKERRY_REGISTER(MedicTruck);

void MedicTruck::OnFirstFrame() {
    _animation->EnableShakingBlendShape();
    Database::PlayEffect("Character_show", Position());
}

} // namespace game
