#pragma once

#include "effects/Prelude.h"

namespace effects {

/// Marks a place that a `CurvedLineRenderer` passes through.
class CurvedLinePoint final : public Component {};

} // namespace effects
