/*
 * Registers a screen type that adds no behaviour to UIScreen.
 */
#include "game/screens/GamePopupsWindows.h"

namespace game {

SKERRY_REGISTER(GamePopupsWindows);

} // namespace game
