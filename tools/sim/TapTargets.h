#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace sim {

/// A control on the screen that a tap on its middle reaches.
struct TapTarget {
    engine::Ref<engine::Node> node;
    engine::Rect rect; ///< As drawn, in pixels from the bottom left.
};

/// Every such control on the screen's canvases, in no particular order. Controls in the world, and
/// those that something in front covers, are left out.
std::vector<TapTarget> TapTargets();

/// The least reach, in pixels each way, that every target should have on this screen: 96 at 720 by
/// 1280, and as much less as the interface is drawn smaller.
float LeastReach();

/// What is wrong with the targets, a line each: a part off the screen, a rectangle that overlaps
/// another's, or a tap within `reach / 2` of the middle that lands elsewhere.
std::vector<std::string> TapFaults(const std::vector<TapTarget>& targets, float reach);

} // namespace sim
