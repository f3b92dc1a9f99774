#pragma once

#include "framework/Prelude.h"

#include <span>
#include <vector>

namespace Nerith::Core {

/// Turns a few points into a dense, smooth line through them.
class LineSmoother {
public:
    /// Every input point stays as it is. A span shorter than two segments gets no points within it.
    static std::vector<Vector3> SmoothLine(std::span<const Vector3> inputPoints, float segmentSize);
};

} // namespace Nerith::Core
