#include "sim/Sight.h"

#include "support/TopDownTest.h"

namespace {

using namespace engine;

using SightTest = testing_support::TopDownTest;

// The left half of the figure stands before ground of its own colour, the right half before blue;
// a red square hides an eighth of the right half. Where the figure looks like its ground, nothing
// could tell whether it is covered, so only the right half counts.
TEST_F(SightTest, CountsOnlyWhereTheFigureStandsOutFromWhatIsBehindIt) {
    const Color green{0, 1, 0};
    AddFloor({-5, -1, 0}, 10, green);
    AddFloor({5, -1, 0}, 10, {0, 0, 1});
    const Ref<Node> figure = AddFloor({}, 8, green)->GetNode();
    AddFloor({3, 1, 0}, 2, {1, 0, 0});

    const sim::Sighting sighting = sim::LookAt(*figure, nullptr);
    EXPECT_NEAR(sighting.alike, sighting.pixels / 2, sighting.pixels / 20);
    EXPECT_NEAR(sighting.CoveredShare(), 0.125, 0.02);
}

} // namespace
