/*
 * Registers the marker component with the engine; it runs no logic.
 */
#include "game/fishing/FishingController.h"

namespace game {

SKERRY_REGISTER(FishingController);

} // namespace game
