#pragma once

#include "engine/Engine.h"

/// The publisher's SDK, as far as the game sees it.
namespace sdk {
using namespace engine;
} // namespace sdk
