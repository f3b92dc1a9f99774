#pragma once

#include "framework/user/ICurrency.h"
#include "game/Prelude.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

/// One thing that can be improved level by level: what each level gives, and what the next costs.
/// The asset's name is its identity in the store, in the remote sheets and in the character pack.
class Upgrade final : public Asset {
public:
    enum class UpgradeColor { blue, yellow, green };
    enum class PriceIncreaseMode { AddValueLinear, MultiplyValue };

    /// One level.
    struct Grade {
        static void Describe(Type<Grade>& type);

        std::vector<float> value; ///< By value id: readers know what each one means.
        float price = 0;
        float price_secondary = 0; ///< In crystals. Unless it is 0, it takes the place of `price`.
    };

    static void Describe(Type<Upgrade>& type);

    /// The remote grades if there are any, else the authored ones.
    const std::vector<Grade>& GetCurrentGrades() const {
        return _loadedGrades.empty() ? grades : _loadedGrades;
    }

    /// An empty list brings the authored grades back.
    void LoadGrades(std::vector<Grade> loaded) { _loadedGrades = std::move(loaded); }

    /// 0 for a value id that the grade does not have.
    float GetCurrentUpgradeValue(int valueID = 0) const {
        return GetUpgradeValue(currentLevel, valueID);
    }

    float GetUpgradeValue(int level, int valueID) const;
    std::string GetUpgradeValueString(int level, float addValue, int valueID) const;

    /// Of the next level.
    int GetCurrentUpgradePrice() const;
    MoneyType GetCurrentGradeCurrency() const;

    bool IsMaxLevelReached() const;
    int GetLevelsCount() const { return autoPrice ? maxLevel : GradeCount() - 1; }

    /// Does nothing at the last grade. It neither charges nor stores.
    void LevelUp();
    void SetLevel(int level) { currentLevel = level; }
    int GetLevel() const { return currentLevel; }

    /// Whether it is unlocked, and all that it builds on is owned.
    bool IsAvailable() const;

    void ClearUpdateEvent() { onUpdate.Clear(); }

    std::string localizationLvlKey = "lvl";
    std::string localizationNameKey;
    std::string localizationDescriptionKey;
    std::string localizationShopInfoKey;
    std::string description; ///< For a card, when there is no translation.
    Ref<Sprite> icon;
    UpgradeColor cardColor = UpgradeColor::blue;

    /// Values and prices follow the rule below, not the grades. Each level still needs a grade.
    bool autoPrice = false;
    bool showValueInPercent = false;
    bool unlocked = true;

    float baseValue = 0;
    float increaseValue = 0; ///< Also what a linear price grows by.
    float basePrice = 0;
    PriceIncreaseMode priceIncreaseMode = PriceIncreaseMode::AddValueLinear;
    float increasePrice = 0;
    int maxLevel = 0;

    std::vector<Grade> grades;

    /// Raised after every level-up.
    Event<> onUpdate;

private:
    int GradeCount() const { return static_cast<int>(GetCurrentGrades().size()); }
    bool HasNextGrade() const { return currentLevel < GradeCount() - 1; }

    /// The nearest that exists, since a stored level may lie outside a shorter remote sheet.
    const Grade& GradeAt(std::int64_t level) const;
    float RulePrice() const;

    int currentLevel = 0;
    std::vector<Ref<Upgrade>> _requiredUpgrades;
    std::vector<Grade> _loadedGrades;
};

} // namespace game
