#pragma once

#include "game/Prelude.h"

#include <vector>

namespace game {

class TraficWaypoint;

/// Lays waypoints along every `road` that the sceneries below `root` draw, so that a road is drawn
/// and driven from the same points. A road that ends on another joins it. The waypoints are
/// children of their scenery, and so are switched off while that is hidden.
std::vector<Ref<TraficWaypoint>> SurveyRoads(const Node& root);

} // namespace game
