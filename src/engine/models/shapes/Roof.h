#pragma once

#include "engine/models/shapes/ShapeLine.h"

namespace engine {

/// A tiled roof over a gable of the shape's size, with its ridge along z. Its three colours are the
/// tiles', that of the ridge and the odd darker tile, and the barge boards'.
void DrawRoof(const ShapeLine& shape, const Brush& brush);

} // namespace engine
