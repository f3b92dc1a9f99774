#pragma once

#include "engine/models/shapes/Brush.h"

namespace engine {

/// The edge of an island's grass: its authored corners, rounded off, as closely spaced points.
outline::Points GrassEdge(const outline::Points& corners);

/// Draws the land itself, from the grass down: its scalloped lip, the earth and boulders of the
/// cliff, and a beach whose width is scaled by `beach`. Returns the waterline.
outline::Points DrawCoast(const outline::Points& edge, float beach, const Brush& brush);

} // namespace engine
