#pragma once

#include "game/Prelude.h"

namespace game {

/// How fast a producer works.
struct CraftValue {
    static void Describe(Type<CraftValue>& type) {
        type.Field("baseValue", &CraftValue::baseValue);
        type.Field("upgradeValue", &CraftValue::upgradeValue);
    }

    float craftPerSecond() const { return baseValue * (upgradeValue + 1); }

    float baseValue = 0;    ///< Items a second.
    float upgradeValue = 0; ///< The share that upgrades add.
};

/// The value ids of a producer's upgrade.
inline constexpr int rateValueID = 0;
inline constexpr int capacityValueID = 1;

} // namespace game
