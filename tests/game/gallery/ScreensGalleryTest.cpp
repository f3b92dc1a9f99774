/*
 * Works the widgets of the screens gallery with simulated touches and checks what they show once
 * their animations have run. The constructor opens the gallery with its tour switched off, TurnTo
 * brings a page into view, and scripts given to Run then tap, drag and wait. Several tests touch
 * again while the last animation is still going, so the lengths of the waits are part of what is
 * tested.
 */
#include "fixtures/GameTest.h"
#include "framework/counters/UIStagesProgress.h"
#include "framework/toasts/UIPopups.h"
#include "framework/widgets/UIProgress.h"
#include "framework/widgets/UIScrollSwipe.h"
#include "framework/widgets/UISelectableItem.h"

#include <gmock/gmock.h>

namespace testing_support {
namespace {

using namespace Nerith::Core;
using testing::ElementsAre;

class ScreensGalleryTest : public GameTest {
protected:
    // The order matters, since SwipePage takes the value as the page's index: dialogs is 0 and
    // leagues is 3.
    enum Page { dialogs, feedback, progress, leagues };

    ScreensGalleryTest() {
        Start("gallery/screens");
        NodeAt("$Tour")->SetActive(false);
        RunFor(1);
    }

    void TurnTo(Page page) {
        At<UIScrollSwipe>("$Sheet")->SwipePage(page);
        RunFor(0.3);
    }

    static std::string TextAt(std::string_view path) { return At<TextLabel>(path)->Text(); }
};

TEST_F(ScreensGalleryTest, ASwipeTurnsThePageAndASlowDragFallsBack) {
    Run("press 600 60\nwait 0.1\ndrag 570 60\nwait 0.1\ndrag 530 60\nwait 0.1\nrelease\nwait 0.5");
    EXPECT_EQ(At<UIScrollSwipe>("$Sheet")->currentPage, feedback);

    // Both drags begin alike, but in their last move this one covers 5 units where the first
    // covered 40, so the page falls back. The second page rests at -680, one page width to the
    // left.
    Run("press 600 60\nwait 0.1\ndrag 570 60\nwait 0.1\ndrag 565 60\nwait 0.1\nrelease\nwait 0.5");
    EXPECT_NEAR(At<RectTransform>("$Pages")->AnchoredPosition().x, -680, 0.5f);
}

TEST_F(ScreensGalleryTest, TheCursorFollowsTheFingerThoughTheRunStartedBeforeIt) {
    Run("press 360 900\nwait 0.5");
    EXPECT_EQ(At<FadeGroup>("$UICursor")->alpha, 1);
    EXPECT_NEAR(NodeAt("$UICursor/Hand")->LocalPosition().y, 260, 1);
}

TEST_F(ScreensGalleryTest, AToastInTheWorldIsAsLargeTheFirstTimeAsLater) {
    TurnTo(feedback);
    Run("tap $Toasts\nwait 0.1");
    const Ref<TextIconPopup> toast = Scenes::FindAll<TextIconPopup>().at(0);
    const float firstScale = toast->GetNode()->WorldScale().x;

    Run("wait 2\ntap $Toasts\nwait 0.1");
    // Exactly one popup may exist, and it must be the one from the first tap, so the toast is
    // reused and not created again.
    EXPECT_THAT(Scenes::FindAll<TextIconPopup>(), ElementsAre(toast));
    EXPECT_FLOAT_EQ(toast->GetNode()->WorldScale().x, firstScale);
}

TEST_F(ScreensGalleryTest, FlyingIconsAreReusedAndTheCounterFollowsThem) {
    TurnTo(feedback);
    Run("tap $Purse\nwait 0.5");
    // The children are counted after the first flight; the same number after the second shows that
    // no new icons were made.
    const int icons = NodeAt("$UIEffects")->ChildCount();
    EXPECT_EQ(TextAt("$UIMoneys/Money/Text"), "15");

    Run("wait 1\ntap $Purse\nwait 2.5");
    EXPECT_EQ(NodeAt("$UIEffects")->ChildCount(), icons);
    EXPECT_EQ(TextAt("$UIMoneys/Money/Text"), "25");
}

TEST_F(ScreensGalleryTest, TheWheelComesToRestAndPaysOnce) {
    TurnTo(feedback);
    Run("tap $Spin\nwait 9");
    EXPECT_TRUE(At<UISelectableItem>("$Slot_4")->selected);
    EXPECT_EQ(TextAt("$UIMoneys/Tickets/Text"), "1");
}

TEST_F(ScreensGalleryTest, PointsCompletedInQuickSuccessionStayComplete) {
    TurnTo(progress);
    // The second tap follows after 0.2 seconds, and the first point must still end up complete,
    // with the same sprite as the second.
    Run("tap $Advance\nwait 0.2\ntap $Advance\nwait 2");

    EXPECT_EQ(TextAt("$Progress/Bar/Text"), "40%");
    EXPECT_EQ(At<UiImage>("$Progress/Row/Point_2/Fill")->sprite,
              At<UiImage>("$Progress/Row/Point_1/Fill")->sprite);
}

TEST_F(ScreensGalleryTest, ARowShowsWhatItHasOfMorePointsOrFewerIconsThanAskedFor) {
    TurnTo(progress);
    const Ref<UIProgress> row = At<UIProgress>("$Progress");
    const Ref<Sprite> icon = At<UiImage>("$Progress/Row/Point_1/Fill")->sprite;

    // The row is asked for more points than it has icons for, set moving, and at once emptied. The
    // wait that follows gives any leftover animation time to cause a fault.
    row->Initialize(7, 9, {icon});
    row->ProgressToNext(true);
    row->Initialize(0, 0, {});
    EXPECT_EQ(row->CurrentProgress(), 0);
    RunFor(1.5);
    EXPECT_EQ(TakeFaults(), 0);
}

TEST_F(ScreensGalleryTest, AnotherLeagueLeavesNothingOfTheLastOne) {
    TurnTo(leagues);
    // The win is tapped 0.1 seconds before the league changes, so its effect could still be
    // running. The third league must show its own five levels, with points 3 and 4 unfilled.
    Run("tap $Second\nwait 0.1\ntap $Win\nwait 0.1\ntap $Third\nwait 2");

    const Ref<UIStagesProgress> stages = At<UIStagesProgress>("$Leagues");
    EXPECT_THAT(stages->LevelNumbersInCurrentLeague, ElementsAre(9, 10, 11, 12, 13));
    EXPECT_EQ(stages->level, 2);
    EXPECT_EQ(At<UiImage>("$Leagues/Row/Point_3/Fill")->color.a, 0);
    EXPECT_EQ(At<UiImage>("$Leagues/Row/Point_4/Fill")->color.a, 0);
}

} // namespace
} // namespace testing_support
