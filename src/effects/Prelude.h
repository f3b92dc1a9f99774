#pragma once

#include "framework/Prelude.h"

/// Visual effects and procedural meshes.
namespace effects {
using namespace Nerith::Core;
} // namespace effects
