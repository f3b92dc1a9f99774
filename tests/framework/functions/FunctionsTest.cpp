/*
 * Feeds the framework's general helpers with small inputs whose answers can be worked out by hand:
 * smoothing, angles, texts, lines, grids and shuffling. The tests share no state. The rotation
 * test starts a scene and takes a step first, because its helpers are not passed a time step.
 */
#include "framework/functions/Extensions.h"
#include "framework/functions/GraphicFunctions.h"
#include "framework/functions/Utilities.h"
#include "support/AppTest.h"

#include <set>

namespace Nerith::Core {
namespace {

using FunctionsTest = testing_support::AppTest;

TEST_F(FunctionsTest, SpringNearsItsTargetWithoutPassingIt) {
    float velocity = 0;
    // The rate is 2 / 0.5 = 4, so the decay over 0.1 is about 0.670; that gives 10 - 14 * 0.670 =
    // 0.616 and a velocity of 16 * 0.670 = 10.725.
    EXPECT_NEAR(SmoothDamp(0, 10, velocity, 0.5f, infinity, 0.1f), 0.616f, 0.001f);
    EXPECT_NEAR(velocity, 10.725f, 0.001f);

    Vector3 rush{100, 0, 0};
    // A speed of 100 would carry it past the target, so it lands there and the velocity is
    // cleared.
    EXPECT_EQ(SmoothDamp(Vector3(0), axis::right, rush, 1, infinity, 0.1f), axis::right);
    EXPECT_EQ(rush, Vector3(0));
}

TEST_F(FunctionsTest, RotationsAreSmoothedTheShorterWay) {
    StartScene();
    Step();

    Vector3 state{0};
    // From 350 to 10 the short way is up through 360, so the angle has to grow.
    EXPECT_GT(Utilities::SmoothDampEulerAngle({0, 350, 0}, {0, 10, 0}, state, 0.1f).y, 350);

    Quaternion rotation = FromYaw(350);
    Quaternion derivative = Utilities::restingDerivative;
    for (int frame = 0; frame < 60; ++frame) {
        rotation = Utilities::QuaternionSmoothDamp(rotation, FromYaw(10), derivative, 0.1f);
        // The short way stays within 10 degrees of zero yaw; the long way would pass 180.
        EXPECT_LT(Angle(rotation, Quaternion()), 10.1f);
    }
    EXPECT_LT(Angle(rotation, FromYaw(10)), 0.1f);
}

TEST_F(FunctionsTest, ClampAngleKeepsToItsWindow) {
    // Results run from 0 to 360, so the lower edge of -45 reads 315 and -10 reads 350.
    const std::pair<float, float> cases[]{{10, 10}, {90, 45}, {-90, 315}, {-10, 350}, {170, 315}};
    for (const auto& [angle, expected] : cases) {
        EXPECT_EQ(Utilities::ClampAngle(angle, -45, 45), expected) << angle;
    }
    EXPECT_EQ(Utilities::ClampAngle(200, 10, 350), 350);
}

TEST_F(FunctionsTest, MoneyGetsItsSuffixAboveEachThreshold) {
    // A suffix needs more than the threshold: 10000 stays plain, and 1000000 is still counted in
    // thousands. 999999 / 1000 rounds up to 1000.0.
    const std::pair<int, std::string_view> cases[]{
        {10000, "10000"},     {10001, "10.0K"},  {12345, "12.3K"},   {999999, "1000.0K"},
        {1000000, "1000.0K"}, {1000001, "1.0M"}, {-50000, "-50000"},
    };
    for (const auto& [money, expected] : cases) {
        EXPECT_EQ(Utilities::GetFormatedMoneysText(money), expected);
    }
    EXPECT_EQ(Utilities::GetFormatedMoneysText(12345, 0), "12K");
}

TEST_F(FunctionsTest, TextsAreReadStrictly) {
    const std::vector numbers{3, -1, 2};
    EXPECT_EQ(Utilities::ExportNumbersToString(numbers), "3,-1,2");
    EXPECT_EQ(Utilities::ImportNumbersFromString("3,-1,2"), numbers);
    EXPECT_FALSE(Utilities::ImportNumbersFromString(""));
    EXPECT_THROW(Utilities::ImportNumbersFromString("1,,x"), DataError);

    const std::string earlier = std::to_string(Utilities::GetTimestamp() - 2.5);
    EXPECT_NEAR(Utilities::SecondsPassedFromTimestamp(earlier), 2.5f, 0.001f);
    EXPECT_EQ(Utilities::SecondsPassedFromTimestamp(""), -1);
}

TEST_F(FunctionsTest, SentencesSplitAtCapitals) {
    EXPECT_EQ(Utilities::AddSpacesToSentence("ResourceCollector", false), "Resource Collector");
    EXPECT_EQ(Utilities::AddSpacesToSentence("UIManager", false), "UIManager");
    EXPECT_EQ(Utilities::AddSpacesToSentence("UIManager", true), "UI Manager");
}

TEST_F(FunctionsTest, SmoothLineKeepsItsPointsAndFollowsTheSpline) {
    const std::vector<Vector3> points{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {1.25f, 0, 1}};
    const std::vector<Vector3> line = LineSmoother::SmoothLine(points, 0.15f);

    // Pieces of 0.15 cut the two unit segments into 6 each and the one of 0.25 into 1, so 13
    // pieces have 14 points. Point 9 is halfway along the second segment.
    ASSERT_EQ(line.size(), 14U);
    EXPECT_EQ(line[6], points[1]);
    EXPECT_TRUE(Approximately(line[9], GraphicFunctions::GetCatmullRomPosition(
                                           0.5f, points[0], points[1], points[2], points[3])));
    EXPECT_EQ(LineSmoother::SmoothLine(points, 0), points);
}

TEST_F(FunctionsTest, ResizingKeepsCellsInPlace) {
    Array3D<int> cells(2, 2, 2);
    cells[{1, 0, 1}] = 7;

    Utilities::ResizeThreeDimArrayWithElements(cells, 3, 1, 4);

    EXPECT_EQ((cells[{1, 0, 1}]), 7);
    EXPECT_EQ(std::ranges::count(cells, 0), 11);
    EXPECT_THROW((cells[{0, 1, 0}]), std::out_of_range);
}

TEST_F(FunctionsTest, ShuffleReachesEveryOrder) {
    std::set<std::vector<int>> orders;
    // If the 6 orders are equally likely, 100 rounds miss one with a chance below one in ten
    // million.
    for (int round = 0; round < 100; ++round) {
        std::vector list{1, 2, 3};
        orders.insert(Extensions::Shuffle(list));
    }
    EXPECT_EQ(orders.size(), 6U);
}

} // namespace
} // namespace Nerith::Core
