#pragma once

#include "engine/base/Random.h"
#include "sim/Simulation.h"

namespace sim {

/// Whether a screen lies over the middle, where the thumb rests.
bool IsScreenInTheWay();

/// Taps the button that gets the player past the screen that is in the way, if there is one. It
/// never asks for an advert. Returns whether it tapped.
bool TapThroughScreen(Simulation& simulation);

/// Taps any button of the screen in the way, as a careless player would, but never one that asks
/// for an advert. Returns whether it tapped.
bool TapAnyButton(Simulation& simulation, engine::Random& dice);

/// Whether a touch here would land on something that asks for an advert.
bool AsksForAdvertAt(engine::Vector2 point);

} // namespace sim
