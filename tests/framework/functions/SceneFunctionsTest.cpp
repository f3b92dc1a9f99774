/*
 * Tries helpers that need a running scene: placing interface rectangles, moving a body over the
 * ground, and copying colliders. Each test builds its own small scene and compares the outcome
 * with positions that follow from the sizes given there.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Ui.h"
#include "framework/camera/CameraHandler.h"
#include "framework/functions/Extensions.h"
#include "framework/functions/Utilities.h"
#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace Nerith::Core {
namespace {

using SceneFunctionsTest = testing_support::AppTest;

TEST_F(SceneFunctionsTest, RectanglesCanBePutOverTheWorldAndOverEachOther) {
    StartScene(R"(
- {name: Cameras, template: core/cameras}
- name: Canvas
  components: {Canvas: {mode: Camera, camera: $UICamera}}
  children:
    - {name: Toast, components: {RectTransform: {size: 40}}}
    - {name: Icon, components: {RectTransform: {size: 60, anchor: topLeft, at: [30, -50]}}}
)");
    Step();
    const CameraHandler& cameras = *CameraHandler::instance;
    const Ref<RectTransform> toast = At<RectTransform>("Canvas/Toast");
    const Ref<RectTransform> icon = At<RectTransform>("Canvas/Icon");

    // The main camera sees the point and the interface camera draws the canvas, so both are needed
    // to get from one to the other.
    Utilities::AllignRectToWorldPoint(toast, {2, 1, 3}, cameras.mainCamera, cameras.uiCamera);
    const Vector2 expected(cameras.mainCamera->WorldToScreenPoint({2, 1, 3}));
    EXPECT_LT(glm::distance(UiPoints::ScreenCenter(*toast), expected), 0.1f);

    // The two have different anchors, so equal anchored positions would not put them in the same
    // place; the conversion allows for that.
    icon->SetAnchoredPosition(Utilities::SwitchToRectTransform(toast, icon));
    EXPECT_LT(glm::distance(icon->Position(), toast->Position()), 0.001f);
}

TEST_F(SceneFunctionsTest, ABodyFollowsTheGroundUnlessItIsBlocked) {
    StartScene(R"(
- {name: Ground, layer: Ground, components: {BoxCollider: {size: [20, 2, 20]}}}
- {name: Wall, layer: Obstacle, at: [2, 1.5, 0], components: {BoxCollider: }}
- {name: Body, at: [0, 3, 0], components: {Rigidbody: {isKinematic: true}}}
)");
    Step();
    const Ref<Rigidbody> body = At<Rigidbody>("Body");
    // Each move asks for one unit. The first reaches x = 1, and the wall's face at 2 - 0.5 = 1.5
    // stops the next two. The ground's top is at y = 1, and the body ends 0.5 above it.
    for (int move = 0; move < 3; ++move) {
        Extensions::MoveRigidbodyAlongCollider(body, axis::right, 1 / frameSeconds,
                                               LayerMask::Of({"Ground"}),
                                               LayerMask::Of({"Obstacle"}));
    }
    EXPECT_LT(glm::distance(body->Position(), Vector3(1, 1.5f, 0)), 0.01f);
}

TEST_F(SceneFunctionsTest, ACopiedColliderHasItsOriginalsShape) {
    StartScene(
        "[{name: Wide, components: {BoxCollider: {size: 6}}}, {name: Bare, at: [50, 0, 0]}]");
    const Ref<BoxCollider> copy = Extensions::AddComponent(NodeAt("Bare"), At<BoxCollider>("Wide"));

    // Size 6 reaches 3 from the centre, to x = 53; a unit box would end at 50.5.
    EXPECT_TRUE(Extensions::IsInsideCollider(copy, {52.5f, 0, 0}));
    EXPECT_FALSE(Extensions::GetCopyOf(NodeAt("Bare")->AddComponent<Rigidbody>(), copy));
}

} // namespace
} // namespace Nerith::Core
