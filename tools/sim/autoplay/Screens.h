#pragma once

#include "sim/Simulation.h"

namespace sim {

/// Taps the button that gets the player past the screen that is in the way, if there is one. It
/// never asks for an advert. Returns whether it tapped.
bool TapThroughScreen(Simulation& simulation);

} // namespace sim
