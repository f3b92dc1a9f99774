#pragma once

#include "engine/models/shapes/ShapeLine.h"

/// What is built over the water. The first three run straight from the first point of their line to
/// the last, and can be walked on.
namespace engine {

void DrawFootbridge(const ShapeLine& shape, const Brush& brush);

/// Arches and parapets; a road drawn across it is its surface.
void DrawRoadBridge(const ShapeLine& shape, const Brush& brush);

/// Starts on land, and ends over the sea.
void DrawPier(const ShapeLine& shape, const Brush& brush);

/// Railway track on piles.
void DrawTrestle(const ShapeLine& shape, const Brush& brush);

} // namespace engine
