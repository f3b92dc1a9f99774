#pragma once

#include "framework/movement/NavmeshNavigator.h"
#include "game/Prelude.h"

namespace game {

/// How those on call pass the time: they walk to a place near one of the islands' spawn points,
/// linger there, and go on to another, until the routine is stopped.
Routine StrollAbout(Ref<NavmeshNavigator> navigator, float maxWalkRadius);

} // namespace game
