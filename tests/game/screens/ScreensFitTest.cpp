#include "engine/graphics/Screen.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Ui.h"
#include "fixtures/GameTest.h"
#include "sim/Hand.h"
#include "sim/TapTargets.h"

#include <gmock/gmock.h>

namespace testing_support {
namespace {

using namespace engine;
using testing::IsEmpty;

/// A screen of a stage: how to bring it up, a control that it must offer, and how to put it away.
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
    {"level up", "call $Upgrades UpgradesLevelService.LevelUp\nwait 2",
     "$UIUpgradesCards/Panel/Row/Card_1/Face", "tap $UIUpgradesCards/Panel/Row/Card_1/Face"},
};

/// The first stage, with money to spend.
class StageScreens : public GameTest {
protected:
    void StartStage() {
        Start("stages/pinewood-shoals");
        RunFor(4);
        Run("call $UIDebug UIDebug.AddMoneys");
    }

    /// Brings up each window in turn, and calls `check` while it is up.
    void ForEachWindow(const std::function<void(const Window&)>& check) {
        for (const Window& window : windows) {
            SCOPED_TRACE(window.name);
            Run(window.show);
            RunFor(1);
            check(window);
            Run(window.hide);
            RunFor(1);
        }
    }
};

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

/// At each shape of phone, whatever can be tapped lies wholly on the screen, clear of the rest, and
/// takes taps over at least 96 pixels each way at 720 by 1280.
class ScreenShapes : public StageScreens, public testing::WithParamInterface<Shape> {
protected:
    ScreenShapes() {
        settings.options.size = GetParam().size;
        StartStage();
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
    ForEachWindow([](const Window& window) { EXPECT_THAT(FaultsWith(window.control), IsEmpty()); });
}

TEST_P(ScreenShapes, BringTheLevelBadgeToTheMiddleAtALevelUp) {
    Run("call $Upgrades UpgradesLevelService.LevelUp\nwait 3");
    ASSERT_TRUE(NodeAt("$UIUpgradesCards")->IsActive());

    const float middle = static_cast<float>(Screen::Width()) / 2;
    EXPECT_NEAR(sim::Hand::PointOf(NodeAt("$UIUpgradesLevelBar/Corner/Flight/Medal/Badge")).x,
                middle, 1);
    EXPECT_NEAR(sim::Hand::PointOf(NodeAt("$UIUpgradesCards/Rays")).x, middle, 1);
}

std::string ShapeName(const testing::TestParamInfo<Shape>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Phones, ScreenShapes, testing::ValuesIn(shapes), ShapeName);

/// In every language, no label that is seen spills out of its place, breaks a word or shrinks below
/// the least size that reads on a phone.
class ScreenLanguages : public StageScreens, public testing::WithParamInterface<const char*> {
protected:
    ScreenLanguages() {
        settings.options.device =
            WriteFile("device.json", fmt::format(R"({{"language": "{}"}})", GetParam()));
        StartStage();
    }

    static bool IsSeen(const TextLabel& label) {
        if (!label.IsActiveAndEnabled() || label.color.a == 0) {
            return false;
        }
        for (Ref<Node> node = label.GetNode(); node; node = node->Parent()) {
            const Ref<FadeGroup> group = node->Find<FadeGroup>();
            if (group && group->IsEnabled() && group->alpha == 0) {
                return false;
            }
        }
        return true;
    }

    static std::vector<std::string> MisfitLabels() {
        Layout::Flush();
        std::vector<std::string> misfits;
        for (const Ref<TextLabel>& label : Scenes::FindAll<TextLabel>()) {
            if (!IsSeen(*label)) {
                continue;
            }
            const std::string name =
                fmt::format("{} \"{}\"", label->GetNode()->Path(), label->Text());
            if (!label->truncate && label->Spills()) {
                misfits.push_back(name + " spills");
            }
            if (label->FittedFontSize() < leastFontSize) {
                misfits.push_back(fmt::format("{} is {:.1f} high", name, label->FittedFontSize()));
            }
        }
        return misfits;
    }

    static constexpr float leastFontSize = 20;
};

TEST_P(ScreenLanguages, KeepEveryLabelInItsPlace) {
    ForEachWindow([](const Window&) { EXPECT_THAT(MisfitLabels(), IsEmpty()); });
}

INSTANTIATE_TEST_SUITE_P(All, ScreenLanguages,
                         testing::Values("en", "ru", "de", "fr", "es", "it", "pt", "ja", "zh", "ko",
                                         "uk"));

} // namespace
} // namespace testing_support
