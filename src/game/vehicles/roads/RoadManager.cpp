/*
 * Deactivates each listed road node when the component is created; nothing here activates one
 * again.
 */
#include "game/vehicles/roads/RoadManager.h"

namespace game {

SKERRY_REGISTER(RoadManager);

void RoadManager::Describe(Type<RoadManager>& type) {
    type.Field("roads", &RoadManager::roads);
}

void RoadManager::OnCreate() {
    for (const Ref<Node>& road : roads) {
        road->SetActive(false);
    }
}

} // namespace game
