#include "engine/graphics/Screen.h"
#include "support/UiTest.h"

namespace engine {
namespace {

using RectTransformTest = testing_support::UiTest;

TEST_F(RectTransformTest, AnchorsHoldOnEveryScreenShapeEvenWhileInactive) {
    StartCanvas(R"(
    - name: Hidden
      active: false
      components: {RectTransform: {anchor: fill, inset: [10, 20, 30, 40]}}
      children:
        - {name: Corner, components: {RectTransform: {anchor: topRight, at: [-5, -5], size: 50}}})");

    const std::pair<Vector2Int, Vector2> cases[]{{{720, 1280}, {720, 1280}},
                                                 {{1080, 2400}, {720, 1600}},
                                                 {{1536, 2048}, {960, 1280}},
                                                 {{1, 1}, {1280, 1280}}};
    for (const auto& [pixels, units] : cases) {
        Screen::Set(pixels);
        Step();

        const float scale = At<Canvas>("Canvas")->ScaleFactor();
        EXPECT_LT(glm::distance(At<RectTransform>("Canvas")->Size(), units), 0.01f);
        const Vector2 corner = Vector2(NodeAt("Canvas/Hidden/Corner")->Position()) / scale;
        EXPECT_LT(glm::distance(corner, units - Vector2(35, 25)), 0.01f);
    }
}

TEST_F(RectTransformTest, MovingTheNodeMovesTheAnchoredPosition) {
    StartCanvas(R"(
    - name: Frame
      components: {RectTransform: 200}
      children: [{name: Dot, components: {RectTransform: {anchor: topLeft, at: [10, -10]}}}]
    - {name: Other, components: {RectTransform: {size: 100, at: [0, 300]}}})");
    const Ref<Node> dot = NodeAt("Canvas/Frame/Dot");
    const Ref<RectTransform> rect = dot->Find<RectTransform>();

    dot->SetLocalPosition({0, 0, 0});
    At<RectTransform>("Canvas/Frame")->SetSize({400, 400});
    EXPECT_EQ(rect->AnchoredPosition(), Vector2(100, -100));
    EXPECT_EQ(dot->LocalPosition(), Vector3(-100, 100, 0));

    const Ref<RectTransform> copy = Instantiate(rect, NodeAt("Canvas/Other"));
    EXPECT_EQ(copy->AnchoredPosition(), Vector2(100, -100));

    const Vector3 before = dot->Position();
    dot->SetParent(NodeAt("Canvas/Other"));
    Step();
    EXPECT_EQ(dot->Position(), before);
}

TEST_F(RectTransformTest, PointsConvertThroughTheCanvasCamera) {
    StartScene(R"(
- {name: Eye, at: [3, 50, 1], turn: [30, 60, 0], components: {Camera: }}
- name: Canvas
  components: {Canvas: {mode: Camera, camera: $Eye}}
  children: [{name: Box, components: {RectTransform: {anchor: bottomLeft, at: [100, 200], size: 40}}}])");
    Screen::Set({1440, 2560});
    Step();

    const Ref<RectTransform> box = At<RectTransform>("Canvas/Box");
    EXPECT_LT(glm::distance(UiPoints::ScreenCenter(*box), Vector2(240, 440)), 0.1f);
    EXPECT_LT(glm::distance(*UiPoints::ScreenToLocal(*box, {220, 460}), Vector2(10, 30)), 0.1f);

    box->GetNode()->SetLocalScale(0);
    EXPECT_FALSE(UiPoints::Contains(*box, {200, 400}));
}

TEST_F(RectTransformTest, TweensOfOneAxisLeaveTheOtherAlone) {
    StartCanvas("[{name: Box, components: {RectTransform: 10, UiImage: }}]");
    const Ref<RectTransform> box = At<RectTransform>("Canvas/Box");

    tween::AnchoredMoveX(box, 30, 0.2f);
    tween::LocalMoveY(box->GetNode(), -40, 0.3f);
    tween::Fade(At<UiImage>("Canvas/Box"), 0.25f, 0.1f);
    RunFor(0.5f);

    EXPECT_EQ(box->AnchoredPosition(), Vector2(30, -40));
    EXPECT_EQ(At<UiImage>("Canvas/Box")->color, Color::white.WithAlpha(0.25f));
}

// Within a pass a rectangle placed once is placed alone after that; a change of parents, of a
// size, anchors or pivot on the way up, and a move of a node, must still come out as they do with
// no pass.
TEST_F(RectTransformTest, APlacingPassComesToTheSamePlacesAsNone) {
    StartCanvas(R"(
    - name: Small
      components: {RectTransform: {anchor: topLeft, at: [50, -50], size: 100}}
      children:
        - name: Frame
          components: {RectTransform: {anchor: fill, inset: 10}}
          children: [{name: Dot, components: {RectTransform: {anchor: topRight, at: [-5, -5], size: 4}}}]
    - {name: Large, components: {RectTransform: {anchor: bottomRight, size: [300, 200]}}})");
    Instantiate(NodeAt("Canvas/Small"), NodeAt("Canvas"))->SetName("Twin");
    Instantiate(NodeAt("Canvas/Large"), NodeAt("Canvas"))->SetName("Twin Large");
    Step();

    // What the dot's rectangle says of itself as its frame moves to a larger parent, as the dot is
    // moved directly and as that parent grows.
    const auto places = [&](std::string_view small, std::string_view large) {
        const Ref<RectTransform> dot = At<RectTransform>(fmt::format("Canvas/{}/Frame/Dot", small));
        const Ref<RectTransform> parent = At<RectTransform>(fmt::format("Canvas/{}", large));
        std::vector<Vector3> seen{{dot->AnchoredPosition(), 0}, dot->GetNode()->Position()};
        dot->GetNode()->Parent()->SetParent(parent->GetNode(), Keep::LocalPose);
        seen.emplace_back(dot->AnchoredPosition(), 0);
        seen.push_back(dot->WorldCenter());
        dot->GetNode()->SetLocalPosition({7, 9, 0});
        seen.emplace_back(dot->AnchoredPosition(), 0);
        parent->SetSize({120, 80});
        seen.push_back(dot->WorldCenter());

        // What lies between is changed, then the dot's own shape, then the frame is moved as a
        // tween would move it, after all of them were placed.
        const Ref<RectTransform> frame = dot->ParentRect();
        frame->SetSizeDelta({-30, -6});
        seen.push_back(dot->WorldCenter());
        dot->SetAnchors(Anchors::Fill());
        seen.emplace_back(dot->LocalRect().size, 0);
        dot->SetPivot({0, 1});
        seen.push_back(dot->WorldCenter());
        frame->GetNode()->SetLocalPosition({-12, 3, 0});
        seen.emplace_back(frame->AnchoredPosition(), 0);
        seen.push_back(dot->WorldCenter());

        // With the frame's rectangle gone, the dot is placed in a point.
        DestroyNow(frame);
        seen.emplace_back(dot->LocalRect().size, 0);
        return seen;
    };
    const std::vector<Vector3> withoutPass = places("Small", "Large");
    const RectTransform::PlacingPass pass;
    EXPECT_EQ(places("Twin", "Twin Large"), withoutPass);
}

} // namespace
} // namespace engine
