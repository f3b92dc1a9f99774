#pragma once

#include "game/progression/levels/CardsSequence.h"

#include <span>

namespace game {

/// What a level-up deals.
constexpr int cardsOnOffer = 3;

struct UpgradesLevelsXP {
    static void Describe(Type<UpgradesLevelsXP>& type);

    float maxXP = 0;
};

/// The player's level as the store keeps it. It is read back bounded by what play can make, each
/// value on its own; what lies past its bound is logged and read as follows:
///
/// | key                       | play makes                               | past it         |
/// |---------------------------|------------------------------------------|-----------------|
/// | "upgrades_total_level"    | 0 to far beyond any level reached        | 0 or 1,000,000  |
/// | "upgrades_total_exp"      | 0 to all the bars, one more a level past | 0               |
/// | "upgrades_owed_level_ups" | 0 to the level                           | the nearest     |
/// | "upgrades_offer"          | 3 cards, each once, while one is owed    | the first 3     |
/// | "upgrades_bag"            | names of upgrades, any number of them    | unknown ones go |
///
/// A bar that is full with nothing owed was stored between the XP reaching it and its level-up:
/// that level-up is due at the start.
struct StoredLevelProgress {
    int level = 0;
    float exp = 0;
    int levelUpsOwed = 0;
    UpgradeList bag;
    UpgradeList offer;
    bool isLevelUpDue = false;
};

/// `bars` is the XP of each level, the last one for every level past it.
StoredLevelProgress ReadLevelProgress(std::span<const UpgradesLevelsXP> bars,
                                      const UpgradeCollection& upgrades);

void WriteLevelProgress(const StoredLevelProgress& progress);

/// The XP of the bar at `level`.
float BarAt(std::span<const UpgradesLevelsXP> bars, int level);

} // namespace game
