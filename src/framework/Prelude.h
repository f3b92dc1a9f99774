#pragma once

#include "sdk/Prelude.h"

/// The studio's framework: what any of its games stands on.
namespace Nerith::Core {
using namespace engine;
using namespace sdk;
} // namespace Nerith::Core
