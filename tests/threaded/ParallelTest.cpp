/*
 * Checks that ParallelFor hands each index to its body exactly once, for counts below, at and
 * above 8.
 */
#include "engine/base/Parallel.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ParallelTest, VisitsEveryIndexOnceHoweverTheyDivide) {
    for (const int count : {0, 1, 7, 8, 101}) {
        std::vector<int> visits(count);
        ParallelFor(count, 8, [&](int index) { ++visits[index]; });
        EXPECT_EQ(visits, std::vector<int>(count, 1));
    }
}

} // namespace
} // namespace engine
