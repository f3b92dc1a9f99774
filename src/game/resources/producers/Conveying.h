#pragma once

#include "game/resources/ResourceData.h"

#include <vector>

namespace game {

/// A new item at `point`, which pops in there and cannot be picked up.
ResourcePtr MakeItemAt(ResourceData& kind, const Node& point, float popSeconds);

/// Sends an item through the points. At each it turns like the point `turnLag` places before.
tween::Tween Convey(const IResource& item, const std::vector<Ref<Node>>& points, float seconds,
                    int turnLag);

} // namespace game
