/*
 * Answers what an upgrade is worth, what its next level costs and whether it can still be raised.
 * Numbers come from one of two sources: with autoPrice a rule computes them from base values,
 * otherwise they are read from the grade table. Value queries take the level from the caller,
 * while price, currency and limit checks work from currentLevel.
 */
#include "game/progression/upgrades/Upgrade.h"

#include "engine/base/Text.h"
#include "engine/graphics/Sprite.h"

#include <algorithm>

namespace game {

SKERRY_REGISTER(Upgrade);

void Upgrade::Grade::Describe(Type<Grade>& type) {
    type.Field("value", &Grade::value);
    type.Field("price", &Grade::price);
    type.Field("price_secondary", &Grade::price_secondary);
}

void Upgrade::Describe(Type<Upgrade>& type) {
    type.Field("localizationLvlKey", &Upgrade::localizationLvlKey);
    type.Field("localizationNameKey", &Upgrade::localizationNameKey);
    type.Field("localizationDescriptionKey", &Upgrade::localizationDescriptionKey);
    type.Field("localizationShopInfoKey", &Upgrade::localizationShopInfoKey);
    type.Field("description", &Upgrade::description);
    type.Field("icon", &Upgrade::icon);
    type.Field("cardColor", &Upgrade::cardColor);
    type.Field("autoPrice", &Upgrade::autoPrice);
    type.Field("showValueInPercent", &Upgrade::showValueInPercent);
    type.Field("unlocked", &Upgrade::unlocked);
    type.Field("baseValue", &Upgrade::baseValue);
    type.Field("increaseValue", &Upgrade::increaseValue);
    type.Field("basePrice", &Upgrade::basePrice);
    type.Field("priceIncreaseMode", &Upgrade::priceIncreaseMode);
    type.Field("increasePrice", &Upgrade::increasePrice);
    type.Field("maxLevel", &Upgrade::maxLevel);
    type.Field("grades", &Upgrade::grades);
    type.Field("_requiredUpgrades", &Upgrade::_requiredUpgrades);
}

// The level is clamped, so with 3 grades level 7 reads grade 2 and level -1 reads grade 0. Without
// grades a shared blank one is returned, which keeps the reference valid.
const Upgrade::Grade& Upgrade::GradeAt(std::int64_t level) const {
    static const Grade none;
    return GradeCount() == 0 ? none : GetCurrentGrades()[Clamp(level, 0, GradeCount() - 1)];
}

float Upgrade::GetUpgradeValue(int level, int valueID) const {
    // The rule yields a single value, so valueID plays no part here: base 10 and increase 2 give
    // 16 at level 3.
    if (autoPrice) {
        return baseValue + increaseValue * static_cast<float>(level);
    }
    const std::vector<float>& values = GradeAt(level).value;
    return valueID >= 0 && valueID < std::ssize(values) ? values[valueID] : 0;
}

std::string Upgrade::GetUpgradeValueString(int level, float addValue, int valueID) const {
    const float value = GetUpgradeValue(level, valueID) + addValue;
    // The addition comes before the scaling, so addValue is a fraction too: 0.2 plus 0.05 is shown
    // as 25 percent.
    return showValueInPercent ? text::Fixed(value * 100, 1) + "%" : text::Shortest(value);
}

int Upgrade::GetCurrentUpgradePrice() const {
    float price = 0;
    if (autoPrice) {
        price = RulePrice();
    } else if (HasNextGrade()) {
        // What is bought is the next level, so its grade sets the price; a secondary price, when
        // set, takes precedence over the main one. With no next grade the price stays 0.
        const Grade& next = GradeAt(currentLevel + 1);
        price = next.price_secondary != 0 ? next.price_secondary : next.price;
    }

    // A negative price would pay the buyer.
    return std::max(RoundToInt(price), 0);
}

float Upgrade::RulePrice() const {
    switch (priceIncreaseMode) {
    case PriceIncreaseMode::AddValueLinear:
        return basePrice + increaseValue * static_cast<float>(currentLevel);
    case PriceIncreaseMode::MultiplyValue: {
        float price = basePrice;
        // One factor per level already reached, but no more than there are grades: base 100 and
        // factor 1.5 at level 2 give 225.
        for (int level = 0; level < std::min(currentLevel, GradeCount()); ++level) {
            price *= increasePrice;
        }
        return price;
    }
    }
    return 0;
}

MoneyType Upgrade::GetCurrentGradeCurrency() const {
    // Widened before adding 1 so that the sum cannot overflow. At the last grade the clamp in
    // GradeAt returns that same grade, so its currency is still reported.
    const bool costsCrystals = GradeAt(std::int64_t{currentLevel} + 1).price_secondary > 0;
    return costsCrystals ? MoneyType::SecondaryCurrency : MoneyType::MainCurrency;
}

bool Upgrade::IsMaxLevelReached() const {
    // Rule-priced upgrades have two limits, the grades and maxLevel, and whichever comes first
    // ends them.
    return !HasNextGrade() || (autoPrice && currentLevel >= maxLevel);
}

void Upgrade::LevelUp() {
    if (HasNextGrade()) {
        ++currentLevel;
        // Called after the increment, so that listeners read the new level.
        onUpdate();
    }
}

bool Upgrade::IsAvailable() const {
    // Each required upgrade must have been raised at least once; with none required, the unlocked
    // flag alone decides.
    return unlocked && std::ranges::none_of(_requiredUpgrades, [](const Ref<Upgrade>& required) {
               return required->GetLevel() == 0;
           });
}

} // namespace game
