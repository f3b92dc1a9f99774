/*
 * Picks the upgrade cards for a level-up. Each slot takes the card of the same index in the
 * level's pool; if that one cannot be offered, a random card from the bag fills the slot. Cards
 * passed over and cards offered both land in the bag, so they can come up again until
 * RemoveFromBag, RemoveCompleteFromBag or ClearBag takes them out.
 */
#include "game/progression/levels/CardsSequence.h"

#include "engine/base/Text.h"
#include "framework/functions/Extensions.h"
#include "game/progression/upgrades/UpgradeCollection.h"

namespace game {

using Extensions::In;

void CardsSequence::CardsPool::Describe(Type<CardsPool>& type) {
    type.Field("upgradeCards", &CardsPool::upgradeCards);
}

// The id must not be negative, as only the upper end is checked; GetCardUpgrades counts from 0.
Ref<Upgrade> CardsSequence::CardsPool::GetUpgrade(int id) const {
    const bool isOpen = id < std::ssize(upgradeCards) && !upgradeCards[id]->IsMaxLevelReached();
    return isOpen ? upgradeCards[id] : nullptr;
}

bool CardsSequence::CardsPool::IsPoolAvailable() const {
    return std::ranges::any_of(upgradeCards, [](const Ref<Upgrade>& upgrade) {
        return !upgrade->IsMaxLevelReached() && upgrade->IsAvailable();
    });
}

std::string UpgradeNames(const UpgradeList& upgrades) {
    std::string names;
    for (const Ref<Upgrade>& upgrade : upgrades) {
        names += upgrade->Name() + ",";
    }
    return names;
}

// Keeps order and repeats: "A,,X,A," gives A, A if no upgrade is named X.
UpgradeList UpgradesNamed(std::string_view names, const UpgradeCollection& collection) {
    UpgradeList upgrades;
    for (const std::string& name : text::Split(names, ',')) {
        if (const Ref<Upgrade> upgrade = collection.GetUpgrade(name)) {
            upgrades.push_back(upgrade);
        }
    }
    return upgrades;
}

std::string CardsSequence::Bag::GetUpgrades() const {
    return UpgradeNames(upgrades);
}

// Adds to what the bag already holds; call ClearBag first to replace it.
void CardsSequence::Bag::LoadUpgrades(std::string_view names, const UpgradeCollection& collection) {
    std::ranges::copy(UpgradesNamed(names, collection), std::back_inserter(upgrades));
}

void CardsSequence::Bag::RemoveCompleteFromBag() {
    std::erase_if(upgrades,
                  [](const Ref<Upgrade>& upgrade) { return upgrade->IsMaxLevelReached(); });
}

void CardsSequence::Bag::RemoveFromBag(Ref<Upgrade> upgrade) {
    if (const auto found = std::ranges::find(upgrades, upgrade); found != upgrades.end()) {
        upgrades.erase(found);
    }
}

void CardsSequence::Describe(Type<CardsSequence>& type) {
    type.Field("_pool", &CardsSequence::_pool);
}

const CardsSequence::CardsPool& CardsSequence::PoolOf(int level) const {
    // Static, so the reference returned for a level without a pool stays valid.
    static const CardsPool none;
    return level >= 0 && level < std::ssize(_pool) ? _pool[level] : none;
}

bool CardsSequence::HasCards(int level) const {
    return PoolOf(level).IsPoolAvailable() ||
           std::ranges::any_of(_bag.upgrades,
                               [](const Ref<Upgrade>& upgrade) { return upgrade->IsAvailable(); });
}

// May return fewer cards than asked for, or none, since a slot that nothing can fill is left out.
const UpgradeList& CardsSequence::GetCardUpgrades(int level, int requiredCount) {
    // Has to be emptied first, because the checks for repeats below read it while it fills.
    _upgradesToReturn.clear();
    for (int id = 0; id < requiredCount; ++id) {
        if (const Ref<Upgrade> card = GetUpgrade(id, level)) {
            _upgradesToReturn.push_back(card);
        }
    }

    std::ranges::copy(_upgradesToReturn, std::back_inserter(_bag.upgrades));
    return _upgradesToReturn;
}

Ref<Upgrade> CardsSequence::GetUpgrade(int id, int level) {
    if (const Ref<Upgrade> candidate = PoolOf(level).GetUpgrade(id)) {
        if (candidate->IsAvailable() && !In(candidate, _upgradesToReturn)) {
            return candidate;
        }
        // Kept for a later offer. GetFromBag cannot draw it for this slot: it is either
        // unavailable or already in the offer.
        _bag.upgrades.push_back(candidate);
    }
    return GetFromBag(level);
}

Ref<Upgrade> CardsSequence::GetFromBag(int level) {
    // A copy, so that filtering does not cost the bag any cards.
    UpgradeList candidates = _bag.upgrades;
    std::erase_if(candidates, [&](const Ref<Upgrade>& upgrade) {
        const bool isRepeat =
            In(upgrade, _upgradesToReturn) || In(upgrade, PoolOf(level).upgradeCards);
        // Repeats are allowed only for the first card, so that an offer need not be empty. Take
        // pool A, B with A unavailable and a bag holding B: slot 0 draws B from the bag although
        // the pool has it, slot 1 finds B already offered, and the offer is B alone.
        return !upgrade->IsAvailable() || (isRepeat && !_upgradesToReturn.empty());
    });
    if (candidates.empty()) {
        return {};
    }

    // Each copy counts: with A, A, B in the bag, A is drawn two times in three.
    const Ref<Upgrade> drawn =
        candidates[Random::Shared().Range(0, static_cast<int>(candidates.size()))];
    // Only one copy leaves; GetCardUpgrades puts it back once the offer is complete.
    _bag.RemoveFromBag(drawn);
    return drawn;
}

} // namespace game
