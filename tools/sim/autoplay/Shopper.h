#pragma once

#include "sim/Simulation.h"

namespace sim {

/// Now and then spends money that can be spared on the upgrades screen.
class Shopper {
public:
    /// Whether it is time for a visit, and there is something to buy.
    bool WantsToShop() const;

    /// Opens the screen by the HUD's button and buys. The screen is left to be closed like any
    /// other.
    void Shop(Simulation& simulation);

private:
    float _nextVisitTime = 0;
};

} // namespace sim
