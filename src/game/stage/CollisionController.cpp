/*
 * Switches off collisions between layers once, at the first frame.
 */
#include "game/stage/CollisionController.h"

#include "engine/physics/Physics.h"

namespace game {

SKERRY_REGISTER(CollisionController);

void CollisionController::OnFirstFrame() {
    for (const char* layer : {"NPC", "NPC2", "Vehicles", "VehiclesTrafic"}) {
        Physics::IgnoreLayerCollision(layer, "Player", true);
    }
    // VehiclesTrafic is not in this list, so its contacts with the NPC layers stay as they were.
    for (const char* layer : {"NPC", "NPC2", "Vehicles"}) {
        Physics::IgnoreLayerCollision(layer, "NPC", true);
        Physics::IgnoreLayerCollision(layer, "NPC2", true);
    }
}

} // namespace game
