#pragma once

#include "game/Prelude.h"

namespace game {

class PlayerBuilder;

/// The most that the player can carry on this stage at the present grades: the capacity, what the
/// boosts add to it while one of each runs, in the order that adds the most, and the largest reward
/// of one advert, which is given past the capacity. An advert taken again gives as much again,
/// which this does not count: past it, the store is read as damaged.
int MostCarriedInPlay(const PlayerBuilder& player);

} // namespace game
