#include "game/screens/ScreenTurns.h"

#include <gtest/gtest.h>

namespace testing_support {
namespace {

// Whatever has put up a darkening waits, while it is up, for nothing that needs a touch under it:
// that touch would never come.
TEST(ScreenTurns, NothingWaitsUnderItsDarkeningForWhatNeedsATouchUnderIt) {
    for (const game::ScreenTurns::Rule& rule : game::ScreenTurns::Rules()) {
        if (rule.keepsUp != game::Holder::Darkening) {
            continue;
        }
        for (const game::Holder holder : rule.waitsFor) {
            EXPECT_FALSE(game::ScreenTurns::NeedsATouchUnderTheDarkening(holder))
                << "turn " << static_cast<int>(rule.turn) << " waits for holder "
                << static_cast<int>(holder);
        }
    }
}

TEST(ScreenTurns, EveryTurnHasOneRuleWithItsReason) {
    for (int turn = 0; turn <= static_cast<int>(game::Turn::FailScreen); ++turn) {
        const auto rules = game::ScreenTurns::Rules();
        const auto count = std::ranges::count(rules, static_cast<game::Turn>(turn),
                                              &game::ScreenTurns::Rule::turn);
        EXPECT_EQ(count, 1) << "turn " << turn;
    }
    for (const game::ScreenTurns::Rule& rule : game::ScreenTurns::Rules()) {
        EXPECT_NE(std::string_view(rule.why), "");
    }
}

} // namespace
} // namespace testing_support
