#pragma once

#include "game/Prelude.h"

namespace game {

/// For the taxes: how much money is lying about.
struct StageMoneysCollector {
    /// How full the stage's money piles are, from 0 to 1.
    static float GetTaxesProgress();
};

/// For the taxes: what the stage yields.
struct ProductionMoneyCollector {
    /// Every working generator counts, whatever it makes.
    static int GetProductionMoneys();
};

} // namespace game
