#pragma once

#include "effects/Prelude.h"

/// Skerry itself.
namespace game {
using namespace effects;
} // namespace game
