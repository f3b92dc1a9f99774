#include "engine/graphics/Screen.h"
#include "fixtures/GameTest.h"
#include "sim/Hand.h"
#include "sim/TapTargets.h"

#include <gmock/gmock.h>

namespace testing_support {
namespace {

using namespace engine;
using testing::IsEmpty;

struct Shape {
    const char* name;
    Vector2Int size;
};

const Shape shapes[] = {
    {"Tall", {720, 1280}},
    {"Taller", {720, 1600}},
    {"Wide", {960, 1280}},
    {"Landscape", {1280, 720}},
};

/// A screen of the first stage: how to bring it up, a control that it must offer, and how to put it
/// away again.
struct Window {
    const char* name;
    const char* show;
    const char* control;
    const char* hide;
};

const Window windows[] = {
    {"hud", "wait 0.1", "$UIGame/Upgrades", "wait 0.1"},
    {"settings", "call $UISettings UISettings.Show", "$UISettings/Panel/Close",
     "tap $UISettings/Panel/Close"},
    {"upgrades", "call $UIUpgrades UIUpgrades.Show", "$UIUpgrades/Panel/Close",
     "tap $UIUpgrades/Panel/Close"},
    {"rate us", "call $UIRateUs UIRateUs.Show", "$UIRateUs/Panel/Stars/Star_5",
     "tap $UIRateUs/Panel/Close"},
    {"pause", "call $UIHome UIHome.Show", "$UIHome/Panel/Action", "tap $UIHome/Panel/Action"},
    {"taxes", "call World World.EnableTaxes true\ncall $UITaxesPopup UITaxesPopup.Show",
     "$UITaxesPopup/Panel/Close", "tap $UITaxesPopup/Panel/Close"},
};

/// Every screen of a stage at each shape of phone: whatever can be tapped lies wholly on the screen,
/// clear of the others, and takes taps over at least 96 pixels each way at 720 by 1280.
class ScreenShapes : public GameTest, public testing::WithParamInterface<Shape> {
protected:
    ScreenShapes() {
        settings.options.size = GetParam().size;
        Start("stages/pinewood-shoals");
        RunFor(4);
        Run("call $UIDebug UIDebug.AddMoneys");
    }

    /// The faults of what can be tapped now, and whether `control` is among it.
    static std::vector<std::string> FaultsWith(std::string_view control) {
        std::vector<sim::TapTarget> targets = sim::TapTargets();
        std::erase_if(targets, [](const sim::TapTarget& target) {
            return target.node->IsWithin(*NodeAt("$Debug")); // for developers only
        });
        std::vector<std::string> faults = sim::TapFaults(targets, sim::LeastReach());
        const Ref<Node> expected = NodeAt(control);
        if (std::ranges::find(targets, expected, &sim::TapTarget::node) == targets.end()) {
            faults.push_back(fmt::format("{} cannot be tapped", control));
        }
        return faults;
    }
};

TEST_P(ScreenShapes, LeaveEveryControlWhollyOnTheScreenAndEasyToHit) {
    for (const Window& window : windows) {
        SCOPED_TRACE(window.name);
        Run(window.show);
        RunFor(1);
        EXPECT_THAT(FaultsWith(window.control), IsEmpty());
        Run(window.hide);
        RunFor(1);
    }
}

TEST_P(ScreenShapes, BringTheLevelBadgeToTheMiddleAtALevelUp) {
    Run("call $Upgrades UpgradesLevelService.LevelUp\nwait 3");
    ASSERT_TRUE(NodeAt("$UIUpgradesCards")->IsActive());

    const float middle = static_cast<float>(Screen::Width()) / 2;
    EXPECT_NEAR(sim::Hand::PointOf(NodeAt("$UIUpgradesLevelBar/Corner/Flight/Medal/Badge")).x,
                middle, 1);
    EXPECT_NEAR(sim::Hand::PointOf(NodeAt("$UIUpgradesCards/Rays")).x, middle, 1);
    EXPECT_THAT(FaultsWith("$UIUpgradesCards/Panel/Row/Card_1/Face"), IsEmpty());
}

std::string ShapeName(const testing::TestParamInfo<Shape>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Phones, ScreenShapes, testing::ValuesIn(shapes), ShapeName);

} // namespace
} // namespace testing_support
