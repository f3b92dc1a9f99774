/*
 * Builds curves from scene text or directly from knots, then compares their length and points, and
 * the pose of a mover that follows one, with exact geometry.
 */
#include "engine/curves/CurveMover.h"
#include "support/AppTest.h"

namespace engine {
namespace {

using BezierCurveTest = testing_support::AppTest;

TEST_F(BezierCurveTest, AMoverFollowsItEvenlyThroughTheWorld) {
    // A quarter circle of radius 2 about (10, 0, 0).
    StartScene(R"(
- name: Bend
  at: [10, 0, 0]
  scale: 2
  components:
    BezierCurve:
      knots: [{at: [1, 0, 0], handle: [0, 0, 0.5523]}, {at: [0, 0, 1], handle: [-0.5523, 0, 0]}]
- {name: Cart, components: {CurveMover: {curve: ../Bend}}}
)");
    // A quarter of a circle of radius 2 is 2 * pi / 2 = pi long, so the node's scale must count.
    EXPECT_NEAR(At<BezierCurve>("Bend")->ApproximateLength(), pi, 0.01f);

    // The 7 lies past the end and must leave the cart where 1 does.
    for (const float t : {0.f, 0.25f, 0.5f, 1.f, 7.f}) {
        At<CurveMover>("Cart")->Move(t);
        const Quaternion turned = FromYaw(-90 * Clamp01(t));
        const Vector3 expected = Vector3(10, 0, 0) + turned * Vector3(2, 0, 0);
        EXPECT_LT(glm::distance(NodeAt("Cart")->Position(), expected), 0.01f) << t;
        EXPECT_LT(Angle(NodeAt("Cart")->Rotation(), turned), 1) << t;
    }
}

TEST_F(BezierCurveTest, KnotsNeedNoHandlesAndMayBeTooFew) {
    StartScene("[{name: Line, components: {BezierCurve: }}]");
    const Ref<BezierCurve> curve = At<BezierCurve>("Line");
    EXPECT_EQ(curve->ApproximateLength(), 0);

    curve->SetKnots({{.at = {1, 2, 3}}});
    EXPECT_EQ(curve->PointAt(0.5f), Vector3(1, 2, 3));

    curve->SetKnots({{.at = {0, 0, 0}}, {.at = {3, 0, 0}}, {.at = {10, 0, 0}}});
    // Half way means half the length: 5 of 10, not the middle knot at 3.
    EXPECT_NEAR(curve->PointAt(0.5f).x, 5, 0.01f);
}

} // namespace
} // namespace engine
