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

/// A moment at which a screen is up: how to come to it, a control that it must offer then, and
/// how to leave it.
struct Window {
    const char* name;
    const char* show;
    const char* control;
    const char* hide = "";
};

/// A scene, with how to start it, and the windows that come up in it one after another.
struct Place {
    const char* name;
    const char* scene;
    const char* start;
    std::vector<Window> windows;
};

const Place places[] = {
    {"Stage",
     "stages/pinewood-shoals",
     "wait 4\ncall $UIDebug UIDebug.AddMoneys",
     {
         {"hud", "wait 0.1", "$UIGame/Upgrades"},
         {"settings", "call $UISettings UISettings.Show\nwait 1", "$UISettings/Panel/Close",
          "tap $UISettings/Panel/Close\nwait 1"},
         {"upgrades", "call $UIUpgrades UIUpgrades.Show\nwait 1", "$UIUpgrades/Panel/Close",
          "tap $UIUpgrades/Panel/Close\nwait 1"},
         {"rate us", "call $UIRateUs UIRateUs.Show\nwait 1", "$UIRateUs/Panel/Stars/Star_5",
          "tap $UIRateUs/Panel/Close\nwait 1"},
         {"pause", "call $UIHome UIHome.Show\nwait 1", "$UIHome/Panel/Action",
          "tap $UIHome/Panel/Action\nwait 1"},
         {"taxes",
          "call World World.EnableTaxes true\ncall $UITaxesPopup UITaxesPopup.Show\nwait 1",
          "$UITaxesPopup/Panel/Close", "tap $UITaxesPopup/Panel/Close\nwait 1"},
         {"level up", "call $Upgrades UpgradesLevelService.LevelUp\nwait 3",
          "$UIUpgradesCards/Panel/Row/Card_1/Face"},
     }},
    // The galleries' own timetables bring these up.
    {"Shell",
     "gallery/shell",
     "",
     {
         {"failed", "wait 6.3", "$UIFailed/Panel/Action"},
         {"start", "wait 1.4", "$UIStart/Panel/Action"},
         {"finish", "wait 2.3", "$UIFinish/Panel/Action"},
     }},
    {"Offers",
     "gallery/offers",
     "",
     {
         {"boost", "wait 0.98", "$BuffPopup/Panel/Claim"},
         {"find", "wait 5.22", "$BonusResourcePopup/Panel/Claim"},
         {"refill", "wait 1.8", "$RefillPopup/Panel/Claim"},
     }},
    {"Fishing", "gallery/fishing", "", {{"fishing", "wait 5", "$UIFishing/Exit"}}},
    {"Skins",
     "gallery/skin-shop",
     "",
     {
         {"shop", "wait 2", "$UIShop/Panel/Buttons/Buy"},
         {"gift", "wait 2", "$UIGiveSkin/Buttons/Open"},
         {"progress", "wait 3", "$UISkinProgress/Panel/Step"},
         // The tour ends in the shop; its other tabs show the other page names and buttons.
         {"hats", "wait 2.5\ntap $UIShop/Panel/Tabs/Hats/Off\nwait 1", "$UIShop/Panel/Shelf/Right"},
         {"hats for stages", "tap $UIShop/Panel/Shelf/Right\nwait 1", "$UIShop/Panel/Exit"},
         {"toys", "tap $UIShop/Panel/Tabs/Toys/Off\nwait 1", "$UIShop/Panel/Buttons/Moneys"},
         {"advert item",
          "tap $UIShop/Panel/Tabs/Looks/Off\nwait 1\n"
          "tap $UIShop/Panel/Shelf/Viewport/Pages/Looks_1/Grid/Slot_4\nwait 1",
          "$UIShop/Panel/Watch", "tap $UIShop/Panel/Exit\nwait 0.5"},
         {"gift to decline", "tap $Gallery/Gift\nwait 4.5", "$UIGiveSkin/Buttons/Decline"},
     }},
};

class ScreensTest : public GameTest {
protected:
    void Visit(const Place& place) {
        Start(place.scene);
        Run(place.start);
    }

    /// Brings up each window of the place in turn, and calls `check` while it is up.
    void ForEachWindow(const Place& place, const std::function<void(const Window&)>& check) {
        Visit(place);
        for (const Window& window : place.windows) {
            SCOPED_TRACE(window.name);
            Run(window.show);
            check(window);
            Run(window.hide);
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
class ScreenShapes : public ScreensTest,
                     public testing::WithParamInterface<std::tuple<Shape, Place>> {
protected:
    ScreenShapes() { settings.options.size = std::get<Shape>(GetParam()).size; }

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
    ForEachWindow(std::get<Place>(GetParam()),
                  [](const Window& window) { EXPECT_THAT(FaultsWith(window.control), IsEmpty()); });
}

/// Only the stage has a level badge.
class BadgeShapes : public ScreensTest, public testing::WithParamInterface<Shape> {
protected:
    BadgeShapes() { settings.options.size = GetParam().size; }
};

TEST_P(BadgeShapes, BringTheLevelBadgeToTheMiddleAtALevelUp) {
    Visit(places[0]);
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

std::string ShapeAndPlaceName(const testing::TestParamInfo<std::tuple<Shape, Place>>& info) {
    return std::string(std::get<Shape>(info.param).name) + std::get<Place>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(Phones, BadgeShapes, testing::ValuesIn(shapes), ShapeName);
INSTANTIATE_TEST_SUITE_P(Phones, ScreenShapes,
                         testing::Combine(testing::ValuesIn(shapes), testing::ValuesIn(places)),
                         ShapeAndPlaceName);

/// In every language, no label that is seen spills out of its place, breaks a word or shrinks below
/// the least size that reads on a phone.
class ScreenLanguages : public ScreensTest,
                        public testing::WithParamInterface<std::tuple<const char*, Place>> {
protected:
    ScreenLanguages() {
        const char* language = std::get<const char*>(GetParam());
        settings.options.device =
            WriteFile("device.json", fmt::format(R"({{"language": "{}"}})", language));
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
    ForEachWindow(std::get<Place>(GetParam()),
                  [](const Window&) { EXPECT_THAT(MisfitLabels(), IsEmpty()); });
}

std::string
LanguageAndPlaceName(const testing::TestParamInfo<std::tuple<const char*, Place>>& info) {
    return std::string(std::get<const char*>(info.param)) + std::get<Place>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(All, ScreenLanguages,
                         testing::Combine(testing::Values("en", "ru", "de", "fr", "es", "it", "pt",
                                                          "ja", "zh", "ko", "uk"),
                                          testing::ValuesIn(places)),
                         LanguageAndPlaceName);

} // namespace
} // namespace testing_support
