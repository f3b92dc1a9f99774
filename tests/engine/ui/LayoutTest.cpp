/*
 * Checks where layout groups put their children, with expected numbers that follow from padding,
 * spacing and preferred sizes. A test builds a canvas, reads the places, changes a size, a text or
 * a parent, and lets a frame pass or asks for a rebuild before it reads again. Places are given
 * from the parent's top left corner with y down, so that they can be added up in reading order.
 */
#include "engine/ui/LayoutElement.h"
#include "support/UiTest.h"

namespace engine {
namespace {

class LayoutTest : public testing_support::UiTest {
protected:
    /// From the top left corner of its parent, with y down.
    static Rect PlaceOf(std::string_view path) {
        // The anchored position plus the rectangle's lower corner is measured from the anchor with
        // y up, so the result holds only for a child anchored at the top left. A lower corner at
        // (10, -90) with a height of 30 becomes (10, 60).
        const Ref<RectTransform> rect = At<RectTransform>(path);
        const Vector2 corner = rect->AnchoredPosition() + rect->LocalRect().Min();
        return {{corner.x, -corner.y - rect->Size().y}, rect->Size()};
    }
};

TEST_F(LayoutTest, ARowSharesItsSpareRoomAndClosesUpWhenAChildHides) {
    StartCanvas(R"(
    - name: Row
      components:
        RectTransform: [400, 100]
        LayoutGroup: {padding: 10, spacing: 20, controlWidth: true, align: LowerLeft}
      children:
        - {name: A, components: {RectTransform: 30, LayoutElement: [50, -1]}}
        - {name: B, components: {RectTransform: 30, LayoutElement: {preferred: 0, flexible: 1}}}
        - {name: Free, components: {RectTransform: 30, LayoutElement: {ignoreLayout: true}}})");
    // The padding leaves 380 of 400. A keeps its 50 and the gap takes 20, so B gets the other 310
    // and starts at 10 + 50 + 20 = 80. Heights are not controlled: both stay 30 and stand on the
    // lower padding, at 100 - 10 - 30 = 60. Free takes no part in the sum.
    EXPECT_EQ(PlaceOf("Canvas/Row/A"), (Rect{{10, 60}, {50, 30}}));
    EXPECT_EQ(PlaceOf("Canvas/Row/B"), (Rect{{80, 60}, {310, 30}}));

    At<LayoutElement>("Canvas/Row/A")->SetPreferredWidth(100);
    // Places the row at once, without waiting for a frame.
    Layout::Rebuild(At<RectTransform>("Canvas/Row"));
    EXPECT_EQ(PlaceOf("Canvas/Row/B").position.x, 130);

    NodeAt("Canvas/Row/A")->SetActive(false);
    Step();
    // A hidden child gives up its gap as well as its width, so B has the full 380.
    EXPECT_EQ(PlaceOf("Canvas/Row/B"), (Rect{{10, 60}, {380, 30}}));
}

TEST_F(LayoutTest, FittedGroupsGrowWithTheWrappedTextInsideThem) {
    StartCanvas(R"(
    - name: Column
      components:
        RectTransform: [200, 0]
        LayoutGroup: {direction: Column, controlWidth: true, controlHeight: true}
        SizeFitter: {height: true}
      children:
        - {name: Text, components: {TextLabel: {text: Logs, size: 20, wrap: true}}}
        - name: Grid
          components: {LayoutGroup: {direction: Grid, columns: 2, cellSize: 40, spacing: 10}}
          children:
            - {name: A, components: {UiImage: }}
            - {name: B, components: {UiImage: }}
            - {name: C, components: {UiImage: }})");
    // One line of text of size 20 is 24 high. Three cells in two columns make two rows, 40 + 10 +
    // 40 = 90, with C at the start of the second.
    EXPECT_FLOAT_EQ(At<RectTransform>("Canvas/Column")->Size().y, 24 + 90);
    EXPECT_EQ(PlaceOf("Canvas/Column/Grid/C"), (Rect{{0, 50}, {40, 40}}));

    At<TextLabel>("Canvas/Column/Text")->SetText("Logs become planks at the sawmill");
    Step();
    // The longer text wraps into three lines at the width of 200, so its height depends on a width
    // that has to be settled first.
    EXPECT_FLOAT_EQ(At<RectTransform>("Canvas/Column")->Size().y, 3 * 24 + 90);
}

// A layout places each rectangle once with its parents and then alone: what a group above sets
// must still reach the rectangles below it, laid out or anchored, in the same pass and the next.
TEST_F(LayoutTest, NestedGroupsPlaceEveryLevelBelowThem) {
    StartCanvas(R"(
    - name: Column
      components:
        RectTransform: {anchor: topLeft, pivot: [0, 1], size: [300, 0]}
        LayoutGroup: {direction: Column, padding: 10, spacing: 5, controlWidth: true, expandWidth: true}
        SizeFitter: {height: true}
      children:
        - name: Row
          components:
            RectTransform: [0, 60]
            LayoutGroup: {padding: 4, spacing: 8, controlWidth: true, controlHeight: true, expandHeight: true}
          children:
            - name: Cell
              components: {RectTransform: 10, LayoutElement: {preferred: 0, flexible: 1}}
              children:
                - name: Inner
                  components: {RectTransform: {anchor: fill, inset: [2, 3, 4, 5]}}
                  children: [{name: Dot, components: {RectTransform: {anchor: topRight, size: 6}}}]
            - {name: Fixed, components: {RectTransform: 10, LayoutElement: [40, -1]}}
        - {name: Foot, components: {RectTransform: [0, 20]}})");
    const auto dotInCell = [&] {
        // Corner 1 is the top left one. Dividing by the scale turns world distances back into
        // canvas units, whatever the size of the screen.
        const Vector3 corner = At<RectTransform>("Canvas/Column/Row/Cell")->WorldCorners()[1];
        const Vector3 dot = At<RectTransform>("Canvas/Column/Row/Cell/Inner/Dot")->WorldCenter();
        return Vector2(dot - corner) / At<Canvas>("Canvas")->ScaleFactor();
    };
    EXPECT_EQ(PlaceOf("Canvas/Column/Row"), (Rect{{10, 10}, {280, 60}}));
    // The row has 280 - 2 x 4 = 272 inside; Fixed takes 40 and the gap 8, which leaves 224 for the
    // cell.
    EXPECT_EQ(PlaceOf("Canvas/Column/Row/Cell"), (Rect{{4, 4}, {224, 52}}));
    EXPECT_EQ(At<RectTransform>("Canvas/Column/Row/Cell/Inner")->Size(), Vector2(218, 44));
    // The inset is 4 on the right and 3 at the top, and the dot's middle is 3 further in: 224 - 4
    // - 3 = 217 across and 3 + 3 = 6 down.
    EXPECT_EQ(dotInCell(), Vector2(217, -6));
    EXPECT_EQ(PlaceOf("Canvas/Column/Row/Fixed"), (Rect{{236, 4}, {40, 52}}));
    EXPECT_EQ(PlaceOf("Canvas/Column/Foot"), (Rect{{10, 75}, {280, 20}}));
    // 10 + 60 + 5 + 20 + 10, the height that the fitter gives the column in place of its 0.
    EXPECT_FLOAT_EQ(At<RectTransform>("Canvas/Column")->Size().y, 105);

    // One change comes from above and one from the middle, and both have to arrive at the dot: the
    // cell is now 480 - 8 - 8 - 40 = 424 wide, and the dot stands at 424 - 7 = 417.
    At<RectTransform>("Canvas/Column")->SetSize({500, 0});
    At<RectTransform>("Canvas/Column/Row")->SetSizeDelta({0, 80});
    Step();
    EXPECT_EQ(PlaceOf("Canvas/Column/Row/Cell"), (Rect{{4, 4}, {424, 72}}));
    EXPECT_EQ(dotInCell(), Vector2(417, -6));
    EXPECT_EQ(PlaceOf("Canvas/Column/Row/Fixed"), (Rect{{436, 4}, {40, 72}}));
    EXPECT_EQ(PlaceOf("Canvas/Column/Foot"), (Rect{{10, 95}, {480, 20}}));
    EXPECT_FLOAT_EQ(At<RectTransform>("Canvas/Column")->Size().y, 125);

    // Parents change in the middle of it, and the layout of the same frame follows them.
    NodeAt("Canvas/Column/Row/Fixed")->SetParent(NodeAt("Canvas/Column"));
    At<RectTransform>("Canvas/Column")->SetSize({400, 0});
    Step();
    EXPECT_EQ(PlaceOf("Canvas/Column/Row/Cell"), (Rect{{4, 4}, {372, 72}}));
    EXPECT_EQ(dotInCell(), Vector2(365, -6));
    // Fixed now comes last in the column, at 10 + 80 + 5 + 20 + 5 = 120. The column sets its width
    // to 380 but leaves heights alone, so it keeps the 72 that the row gave it, and the total is
    // 120 + 72 + 10 = 202.
    EXPECT_EQ(PlaceOf("Canvas/Column/Fixed"), (Rect{{10, 120}, {380, 72}}));
    EXPECT_FLOAT_EQ(At<RectTransform>("Canvas/Column")->Size().y, 202);
}

} // namespace
} // namespace engine
