#pragma once

#include "engine/base/Value.h"
#include "engine/ui/vector/VectorPath.h"

namespace engine {

/// Reads SVG path data: the commands M, L, H, V, Q, C, A and Z, and their relative forms in lower
/// case. Arcs are upright. Throws `DataError` for anything else.
VectorPath ReadPathData(const Value& data);

} // namespace engine
