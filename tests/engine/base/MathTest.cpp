/*
 * Holds the math, geometry, colour, curve and random helpers to their results at the edges:
 * halves, infinities, wrapped angles, zero vectors and malformed input. Each test stands alone and
 * shares no state with the others. Results are compared exactly where rounding has no say, and
 * with a small tolerance where vectors are turned.
 */
#include "engine/base/AnimationCurve.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Random.h"
#include "engine/base/Yaml.h"

#include <gtest/gtest.h>

#include <set>

namespace engine {
namespace {

bool PointsMatch(Vector3 a, Vector3 b) {
    return glm::distance(a, b) < 1e-3f;
}

TEST(Math, RoundingTakesHalvesToEvenAndSaturates) {
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
    EXPECT_EQ(RoundToInt(-2.5), -2);
    EXPECT_EQ(FloorToInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(CeilToInt(-infinity), std::numeric_limits<int>::min());
    EXPECT_EQ(RoundToInt(std::nan("")), 0);
}

TEST(Math, RepeatIsAFloorModuloThatNeverReachesItsLength) {
    EXPECT_EQ(Repeat(-1, 360), 359);
    EXPECT_EQ(Repeat(720, 360), 0);
    // Adding 360 to so small a negative number rounds to 360 itself in a float, so a plain floor
    // modulo would return the length.
    EXPECT_LT(Repeat(-1e-9f, 360), 360);
    EXPECT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_EQ(DeltaAngle(180, 0), 180);
}

TEST(Math, EulerAnglesFollowTheGamesAxes) {
    EXPECT_TRUE(PointsMatch(FromEuler({90, 0, 0}) * axis::forward, -axis::up));
    EXPECT_TRUE(PointsMatch(FromYaw(90) * axis::forward, axis::right));
    // Roll comes first, then pitch, then yaw: right goes to up, up to forward, and forward back to
    // right.
    EXPECT_TRUE(PointsMatch(FromEuler({90, 90, 90}) * axis::right, axis::right));
    EXPECT_EQ(SignedAngle(axis::forward, axis::right, axis::up), 90);
}

TEST(Math, EulerAnglesRoundTripEvenStraightUpAndDown) {
    for (const Vector3& angles :
         {Vector3(0, 200, 0), Vector3(-20, 10, 300), Vector3(90, 30, 10), Vector3(270, 45, 80),
          Vector3(120, 5, 5), Vector3(89.9f, 70, 0)}) {
        // Rotations are compared, not angles, since one rotation has several spellings: a pitch of
        // -20 reads as 340.
        const Vector3 read = ToEuler(FromEuler(angles));
        EXPECT_LT(Angle(FromEuler(read), FromEuler(angles)), 0.01f) << angles.x;
        EXPECT_LT(glm::distance(ToEuler(FromEuler(read)), read), 0.01f) << angles.x;
        EXPECT_EQ(read, glm::clamp(read, 0.f, 359.9999f));
    }
}

TEST(Math, DegenerateDirectionsGiveValidRotations) {
    EXPECT_EQ(LookRotation(Vector3(0)), Quaternion());
    EXPECT_EQ(FromToRotation(Vector3(0), axis::up), Quaternion());
    // Straight up and down leave no sideways axis to build on, and opposite directions leave the
    // axis of the turn open.
    for (const Vector3& way : {axis::up, -axis::up, -axis::forward, Normalized(Vector3(1, 2, 3))}) {
        EXPECT_TRUE(PointsMatch(LookRotation(way) * axis::forward, way));
        EXPECT_TRUE(PointsMatch(FromToRotation(way, -way) * way, -way));
        EXPECT_NEAR(glm::length(Slerp(way, -way, 0.5f)), 1, 1e-4f);
    }
}

TEST(Geometry, BoxesTurnAndRaysMeetPlanes) {
    const Bounds box{{1, 0, 0}, {2, 4, 6}};
    const Bounds turned = box.Transformed(ComposeMatrix({0, 1, 0}, FromYaw(90), Vector3(2)));
    // The center is scaled to (2, 0, 0), turned to (0, 0, -2), then raised by 1. The size doubles
    // to (4, 8, 12), and the quarter turn swaps its x and z.
    EXPECT_TRUE(PointsMatch(turned.center, {0, 1, -2}));
    EXPECT_TRUE(PointsMatch(turned.size, {12, 8, 4}));

    const Plane ground = Plane::Through({0, 1, 0}, axis::up);
    EXPECT_EQ(ground.Raycast({{0, 4, 0}, -axis::up}), 3);
    EXPECT_FALSE(ground.Raycast({{0, 4, 0}, axis::up}));
    EXPECT_FALSE(ground.Raycast({{0, 4, 0}, axis::right}));
}

TEST(Color, ReadsOnlyWellFormedHex) {
    EXPECT_EQ(Color::FromHex("#f80").value().ToHex(), "#FF8800");
    EXPECT_EQ(Color::FromHex("#12345678").value().ToHex(), "#12345678");
    // The last one has the right length, and a reader of signed numbers would accept its pairs.
    for (const char* bad : {"", "#", "123456", "#12345", "#12345G", "#-1-1-1"}) {
        EXPECT_FALSE(Color::FromHex(bad)) << bad;
    }
}

TEST(AnimationCurve, SmoothKeysAreMetWithoutOvershoot) {
    const auto curve =
        AnimationCurve::FromValue(ParseYaml("[[0, 0], [0.1, 0.9], [0.8, 1], [1, 0]]", "curve"));
    EXPECT_EQ(curve.Evaluate(0.1f), 0.9f);
    // The steps run from -0.1 to 1.1, so times before the first key and after the last are held in
    // range too.
    for (int step = -10; step <= 110; ++step) {
        const float value = curve.Evaluate(static_cast<float>(step) / 100);
        EXPECT_EQ(value, Clamp01(value)) << step;
    }
    EXPECT_FLOAT_EQ(AnimationCurve::FromValue("easeIn").Evaluate(0.5f), 0.25f);
    EXPECT_THROW(AnimationCurve::FromValue(ParseYaml("[[1, 0], [0, 1]]", "curve")), DataError);
}

TEST(Random, IntegerRangesCoverEverythingButTheirUpperBound) {
    Random random(7);
    std::set<int> drawn;
    for (int draw = 0; draw < 200; ++draw) {
        drawn.insert(random.Range(-2, 2));
    }
    EXPECT_EQ(drawn, (std::set{-2, -1, 0, 1}));
    // An empty range gives its bound.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_NE(random.Fork().NextBits(), random.Fork().NextBits());
}

} // namespace
} // namespace engine
