#pragma once

#include "engine/models/shapes/ShapeLine.h"

/// What is laid out on the grass. Lines are rounded off at their corners, and one that ends where
/// it began is a loop. All of it keeps scatter away.
namespace engine {

void DrawPath(const ShapeLine& shape, const Brush& brush);
void DrawSteppingStones(const ShapeLine& shape, const Brush& brush);
void DrawRoad(const ShapeLine& shape, const Brush& brush);

/// Track on a bed of ballast, and the track alone.
void DrawRails(const ShapeLine& shape, const Brush& brush);
void DrawTrack(const outline::Points& line, const Brush& brush);

/// These two run straight from point to point.
void DrawFence(const ShapeLine& shape, const Brush& brush);
void DrawBunting(const ShapeLine& shape, const Brush& brush);

/// Trodden earth, with an uneven edge.
void DrawYard(const ShapeLine& shape, const Brush& brush);

/// A square. Its three colours are the ground's, the kerb's and that of the odd flagstone.
void DrawPaving(const ShapeLine& shape, const Brush& brush);

/// The line that a way follows through the given corners, as evenly spaced points.
outline::Points CourseThrough(const outline::Points& corners, float step);

} // namespace engine
