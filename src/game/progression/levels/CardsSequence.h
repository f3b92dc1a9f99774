#pragma once

#include "game/progression/upgrades/Upgrade.h"

namespace game {

class UpgradeCollection;

using UpgradeList = std::vector<Ref<Upgrade>>;

/// Upgrades as the store keeps them: each name followed by a comma.
std::string UpgradeNames(const UpgradeList& upgrades);

/// Empty pieces and names of no upgrade are left out.
UpgradeList UpgradesNamed(std::string_view names, const UpgradeCollection& collection);

/// Decides the cards of each level-up: those of its own pool, made up from a bag of the cards that
/// were passed over before.
class CardsSequence {
public:
    struct CardsPool {
        static void Describe(Type<CardsPool>& type);

        /// Empty past the end, and for an upgrade at its top level.
        Ref<Upgrade> GetUpgrade(int id) const;
        bool IsPoolAvailable() const;

        UpgradeList upgradeCards;
    };

    /// It may hold an upgrade more than once.
    struct Bag {
        /// Each name followed by a comma.
        std::string GetUpgrades() const;
        void LoadUpgrades(std::string_view names, const UpgradeCollection& collection);

        void RemoveCompleteFromBag();

        /// Takes out one of it.
        void RemoveFromBag(Ref<Upgrade> upgrade);
        void ClearBag() { upgrades.clear(); }

        UpgradeList upgrades;
    };

    static void Describe(Type<CardsSequence>& type);

    /// The offer for leaving this level, good until the next call. Its cards go into the bag, to
    /// stay there until they are picked.
    const UpgradeList& GetCardUpgrades(int level, int requiredCount);
    bool HasCards(int level) const;

    void RemoveCompleteFromBag() { _bag.RemoveCompleteFromBag(); }
    void RemoveFromBag(Ref<Upgrade> upgrade) { _bag.RemoveFromBag(upgrade); }
    void ClearBag() { _bag.ClearBag(); }

    const Bag& GetBag() const { return _bag; }
    void SetBag(Bag bag) { _bag = std::move(bag); }
    void SetSequencePool(std::vector<CardsPool> pools) { _pool = std::move(pools); }

private:
    /// An empty one for a level that has none.
    const CardsPool& PoolOf(int level) const;
    Ref<Upgrade> GetUpgrade(int id, int level);
    Ref<Upgrade> GetFromBag(int level);

    std::vector<CardsPool> _pool;
    Bag _bag;
    UpgradeList _upgradesToReturn;
};

} // namespace game
