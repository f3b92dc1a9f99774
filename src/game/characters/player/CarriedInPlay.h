#pragma once

#include "game/Prelude.h"

namespace game {

class PlayerBuilder;

/// The most that the player can carry on this stage at the present grades: the capacity, what the
/// boosts add to it while one of each runs, and the largest reward of an advert, which is given
/// past the capacity. What a store claims beyond it, play did not make.
int MostCarriedInPlay(const PlayerBuilder& player);

} // namespace game
