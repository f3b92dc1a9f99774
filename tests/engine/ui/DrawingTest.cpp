/*
 * Measures what the drawing code produces instead of comparing it with stored pictures. Path data
 * is turned into coverage and its area compared with geometry worked out by hand; canvases are
 * captured and single pixels read; draw calls are counted after a capture. In the captures x and y
 * are offsets from the middle of a 720 by 1280 screen, (360, 640), with y up. Many scenes lay a
 * black ground first, so the red channel alone tells how strongly something white was drawn.
 */
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Screen.h"
#include "engine/types/Palette.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/vector/Atlas.h"
#include "engine/ui/vector/Coverage.h"
#include "engine/ui/vector/PathData.h"
#include "engine/ui/vector/VectorSprite.h"
#include "support/UiTest.h"

namespace engine {
namespace {

using UiDrawingTest = testing_support::UiTest;

// A pixel on an edge is covered in part and adds only its share, so the sum comes to the area even
// when a shape does not sit on whole pixels.
float AreaOf(const Coverage& coverage) {
    float area = 0;
    for (int y = 0; y < coverage.Size().y; ++y) {
        for (int x = 0; x < coverage.Size().x; ++x) {
            area += coverage.At(x, y);
        }
    }
    return area;
}

TEST(VectorPathTest, PathDataCoversTheAreaThatItDescribes) {
    // The cases also try the notation: "0-20" is two numbers, and pairs after M go on as lines.
    // The square with a hole is 900 - 100 = 800, its inner path running the other way round; the
    // arcs of radius 20 cover a half and three quarters of a disc of 400 pi; the curve fills two
    // thirds of its triangle of 450.
    const std::pair<const char*, float> cases[]{
        {"M0.3 0.6h20v10h-20z", 200},
        {"M0 0 30 0 0-20Z", 300},
        {"M0 0H30V30H0ZM10 10V20H20V10Z", 800},
        {"M-20 0A20 20 0 0 1 20 0Z", 200 * pi},
        {"M0 0H20A20 20 0 1 1 0-20Z", 300 * pi},
        {"M0 0Q15 30 30 0Z", 300},
    };
    for (const auto& [data, area] : cases) {
        EXPECT_NEAR(AreaOf(Coverage::OfFill(ReadPathData(data), 0)), area, area / 50) << data;
    }
    // The line is 50 long and 10 wide, which makes 500, and its two round ends add one disc of
    // radius 5, or 25 pi.
    EXPECT_NEAR(AreaOf(Coverage::OfLine(ReadPathData("M0 0L30 40"), 10)), 500 + 25 * pi, 5);

    // In turn: numbers before any command, half a pair, an unknown letter, a number after closing,
    // and an arc without radii.
    for (const char* bad : {"5 5", "M0", "M0 0X1", "M0 0Z 4", "M0 0A0 0 0 0 0 1 1"}) {
        EXPECT_THROW(ReadPathData(bad), DataError) << bad;
    }
}

TEST_F(UiDrawingTest, MasksFillsAndFadesShowInThePicture) {
    StartCanvas(R"(
    - {name: Ground, components: {UiImage: {color: "#000000"}}}
    - name: Window
      components: {RectTransform: {size: 200, at: [0, 300]}, Mask: 60, FadeGroup: 0.5}
      children: [{name: Wide, components: {RectTransform: 400, UiImage: , FadeGroup: 0.5}}]
    - name: Dial
      components: {RectTransform: 200, UiImage: {fill: Radial, fillAmount: 0.7}})");
    const Image picture = Graphics::Capture();

    // White under two groups of 0.5 comes to 255 x 0.25, about 64. The window reaches 100 from its
    // centre, so 105 is cut, and (95, 395) is lost to the rounded corner. The dial, read clockwise
    // from the top, ends at 0.7 x 360 = 252 degrees: (-50, -50) at 225 is lit, (-50, -5) at about
    // 264 is not.
    const std::pair<Vector2Int, int> cases[]{{{0, 300}, 64}, {{95, 300}, 64}, {{105, 300}, 0},
                                             {{95, 395}, 0}, {{50, 50}, 255}, {{-50, -50}, 255},
                                             {{-50, -5}, 0}, {{-50, 50}, 0}};
    for (const auto& [point, red] : cases) {
        EXPECT_NEAR(picture.At(360 + point.x, 640 + point.y).r, red, 1)
            << point.x << " " << point.y;
    }
}

// On a canvas of the screen nothing is drawn over a graphic, so one that gives way to a figure in
// the world is drawn faint instead, and whole again once it no longer does.
TEST_F(UiDrawingTest, AGraphicOnTheScreenThatGivesWayIsDrawnFaint) {
    StartCanvas(R"(
    - {name: Ground, components: {UiImage: {color: "#000000"}}}
    - {name: Count, components: {RectTransform: 200, UiImage: }})");
    const Ref<UiImage> count = At<UiImage>("Canvas/Count");

    // 51 is a fifth of 255. The last case repeats the first to show that the fading is undone.
    const std::pair<bool, int> cases[]{{false, 255}, {true, 51}, {false, 255}};
    for (const auto& [isGivingWay, red] : cases) {
        count->SetGivingWay(isGivingWay);
        const Image picture = Graphics::Capture();
        EXPECT_NEAR(picture.At(360, 640).r, red, 2) << "giving way: " << isGivingWay;
    }
}

TEST_F(UiDrawingTest, NestedMasksCutAModelAndLeaveWhatFollowsWhole) {
    Provide("models/slab.yaml", "shapes: [block white 600 600 1]");
    StartCanvas(R"(
    - {name: Ground, components: {UiImage: {color: "#000000"}}}
    - name: Wide
      components: {RectTransform: {size: [400, 100]}, Mask: }
      children:
        - name: Tall
          components: {RectTransform: {size: [100, 400]}, Mask: }
          children: [{name: Slab, components: {UiRenderers: , Model: slab}}]
    - {name: Later, components: {RectTransform: {size: 50, at: [0, -500]}, UiImage: }})");
    Step();
    const Image picture = Graphics::Capture();

    // The masks cross in a square that reaches 50 each way, so 48 is lit and 52 dark, though the
    // slab is wider than both. The last point belongs to the graphic drawn after the masks, which
    // must not be cut by them.
    const std::pair<Vector2Int, bool> cases[]{{{48, 48}, true},
                                              {{-48, -48}, true},
                                              {{52, 0}, false},
                                              {{0, 52}, false},
                                              {{0, -500}, true}};
    for (const auto& [point, isLit] : cases) {
        EXPECT_EQ(picture.At(360 + point.x, 640 + point.y).r > 0, isLit)
            << point.x << " " << point.y;
    }
}

TEST_F(UiDrawingTest, AWholeHudAndDozensOfBubblesTakeAHandfulOfDrawCalls) {
    GetApp().Start("gallery/ui");
    for (int copy = 0; copy < 60; ++copy) {
        // Six to a row and ten rows, so x runs from -3 to 2 and z from -5 to 4.
        const Vector3 place{copy % 6 - 3, 0, copy / 6 - 5};
        Instantiate(NodeAt("Bubbles/Price"), NodeAt("Bubbles"))->SetPosition(place);
    }
    Step();

    Graphics::Capture();
    // Guards the next check: few draw calls would prove nothing if the bubbles were not drawn.
    EXPECT_GT(Graphics::Stats().triangles, 60 * 50);
    EXPECT_LE(Graphics::Stats().drawCalls, 4);
}

TEST_F(UiDrawingTest, ThePictureSurvivesResizingUntilTheAtlasStartsAfresh) {
    GetApp().Start("gallery/ui");
    Tap("Canvas/Tabs/Icons");
    RunFor(1);
    const Image before = Graphics::Capture();

    // Each width gives the canvas another scale, and so asks the atlas for its shapes at other
    // sizes until its room runs out. The width of 1 is the extreme case.
    for (const int width : {1, 1300, 1100, 950, 820, 600}) {
        Screen::Set({width, width * 16 / 9});
        RunFor(1.1f);
        Graphics::Capture();
    }
    Screen::Set(Screen::defaultSize);
    Step();

    // Without a fresh start on the way, the comparison below would not test what it is meant to.
    EXPECT_GT(Service<Atlas>().Era(), 0);
    const Image after = Graphics::Capture();
    // Shapes drawn anew may differ a little at their edges, hence the margin.
    const auto alike = [](Pixel a, Pixel b) { return std::abs(a.g - b.g) < 24; };
    EXPECT_TRUE(std::ranges::equal(before.pixels, after.pixels, alike));
}

TEST_F(UiDrawingTest, APictureOfASpriteStandsUprightOnClearPixels) {
    // A square in the top left quarter of the drawing, whose y runs down.
    Provide("sprites/test/corner.yaml",
            "{type: VectorSprite, size: 100, shapes: [{box: [-50, -50, 50, 50], fill: red}]}");
    const Image picture = Assets::Load<VectorSprite>("test/corner")->Picture(40);
    ASSERT_EQ(picture.size, Vector2Int(40));

    // The picture's rows run up from the bottom.
    const std::pair<Vector2Int, int> cases[]{{{5, 35}, 255}, {{15, 25}, 255}, {{35, 35}, 0},
                                             {{5, 5}, 0},    {{35, 5}, 0},    {{25, 15}, 0}};
    for (const auto& [point, alpha] : cases) {
        EXPECT_EQ(picture.At(point.x, point.y).a, alpha) << point.x << " " << point.y;
    }
    EXPECT_EQ(picture.At(5, 35), Pixel::From(*FindPaletteColor("red")));
}

} // namespace
} // namespace engine
