/*
 * Checks how an upgrade's level picks its price, currency and value, from listed grades or from a
 * price rule. Grades are set first, then the level moves by `LevelUp` or `SetLevel`, and the
 * getters read the result. Expected prices are whole numbers though the inputs have fractions.
 */
#include "game/progression/upgrades/Upgrade.h"

#include <gtest/gtest.h>

#include <climits>

namespace game {
namespace {

TEST(Upgrades, GradesGiveTheNextPriceAndItsCurrency) {
    Upgrade upgrade;
    upgrade.grades = {{{1}}, {{2}, 150.5f}, {{3}, 9, 12.5f}, {{0.15f}, -40}};

    EXPECT_EQ(upgrade.GetCurrentUpgradePrice(), 150);
    upgrade.LevelUp();
    EXPECT_EQ(upgrade.GetCurrentUpgradePrice(), 12);
    EXPECT_EQ(upgrade.GetCurrentGradeCurrency(), MoneyType::SecondaryCurrency);
    upgrade.LevelUp();
    // At level 2 the next grade asks -40, which reads as 0.
    EXPECT_EQ(upgrade.GetCurrentUpgradePrice(), 0) << "A negative price must not pay the buyer";

    upgrade.LevelUp();
    // This call has no fifth grade to move to, so the value still comes from the last one, 0.15.
    upgrade.LevelUp();
    upgrade.showValueInPercent = true;
    EXPECT_TRUE(upgrade.IsMaxLevelReached());
    EXPECT_EQ(upgrade.GetUpgradeValueString(upgrade.GetLevel(), 0, 0), "15.0%");
}

TEST(Upgrades, AStoredLevelOutsideTheSheetReadsTheNearestGrade) {
    Upgrade upgrade;
    EXPECT_EQ(upgrade.GetCurrentUpgradeValue(), 0);

    upgrade.grades = {{{1}}, {{2}}, {{3}}};
    upgrade.LoadGrades({{{10}}, {{20}}});
    for (const auto [level, value] : {std::pair{-3, 10}, {2, 20}, {INT_MAX, 20}}) {
        upgrade.SetLevel(level);
        EXPECT_EQ(upgrade.GetCurrentUpgradeValue(), value);
        EXPECT_EQ(upgrade.GetCurrentGradeCurrency(), MoneyType::MainCurrency);
    }

    upgrade.LoadGrades({});
    // An empty loaded list gives way to the upgrade's own grades; the level is still INT_MAX, so
    // the last, 3, is read.
    EXPECT_EQ(upgrade.GetCurrentUpgradeValue(), 3);
}

TEST(Upgrades, RulePricesGrowByTheirModeAndEndWithTheGrades) {
    Upgrade upgrade;
    upgrade.autoPrice = true;
    upgrade.maxLevel = 10;
    upgrade.grades.resize(5);
    upgrade.basePrice = 100;
    upgrade.increaseValue = 25;
    upgrade.increasePrice = 1.5f;
    upgrade.SetLevel(3);

    EXPECT_EQ(upgrade.GetCurrentUpgradePrice(), 175);
    upgrade.priceIncreaseMode = Upgrade::PriceIncreaseMode::MultiplyValue;
    // 100 * 1.5^3 = 337.5 gives 338, while 150.5 gave 150 above: halves go to the even neighbour.
    EXPECT_EQ(upgrade.GetCurrentUpgradePrice(), 338);

    upgrade.LevelUp();
    // Level 4 is the last of five grades, so it ends there despite `maxLevel` 10.
    EXPECT_TRUE(upgrade.IsMaxLevelReached());
}

} // namespace
} // namespace game
