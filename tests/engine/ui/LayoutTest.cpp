#include "engine/ui/LayoutElement.h"
#include "support/UiTest.h"

namespace engine {
namespace {

class LayoutTest : public testing_support::UiTest {
protected:
    /// From the top left corner of its parent, with y down.
    static Rect PlaceOf(std::string_view path) {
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
    EXPECT_EQ(PlaceOf("Canvas/Row/A"), (Rect{{10, 60}, {50, 30}}));
    EXPECT_EQ(PlaceOf("Canvas/Row/B"), (Rect{{80, 60}, {310, 30}}));

    At<LayoutElement>("Canvas/Row/A")->SetPreferredWidth(100);
    Layout::Rebuild(At<RectTransform>("Canvas/Row"));
    EXPECT_EQ(PlaceOf("Canvas/Row/B").position.x, 130);

    NodeAt("Canvas/Row/A")->SetActive(false);
    Step();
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
    EXPECT_FLOAT_EQ(At<RectTransform>("Canvas/Column")->Size().y, 24 + 90);
    EXPECT_EQ(PlaceOf("Canvas/Column/Grid/C"), (Rect{{0, 50}, {40, 40}}));

    At<TextLabel>("Canvas/Column/Text")->SetText("Logs become planks at the sawmill");
    Step();
    EXPECT_FLOAT_EQ(At<RectTransform>("Canvas/Column")->Size().y, 3 * 24 + 90);
}

} // namespace
} // namespace engine
