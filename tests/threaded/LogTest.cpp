/*
 * Has several threads log at once while the main thread delivers, and checks that no line is lost,
 * reordered within its thread or heard on another thread.
 */
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace engine {
namespace {

TEST(Log, LinesFromManyThreadsReachTheMainThreadInEachThreadsOrder) {
    constexpr int writerCount = 4;
    constexpr int linesEach = 500;
    Log::Deliver();

    Object listener;
    std::vector<int> heard(writerCount);
    const std::thread::id mainThread = std::this_thread::get_id();
    Log::OnLine().Add(&listener, [&](const LogLine& line) {
        const int writer = line.text.front() - '0';
        // The count heard so far is the number expected next: writer 2 must begin with "2 0", then
        // "2 1".
        EXPECT_EQ(line.text, fmt::format("{} {}", writer, heard.at(writer)++));
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
    });

    std::vector<std::jthread> writers;
    for (int writer = 0; writer < writerCount; ++writer) {
        writers.emplace_back([writer] {
            for (int line = 0; line < linesEach; ++line) {
                Log::Info("{} {}", writer, line);
            }
        });
        Log::Deliver();
    }
    // Destroying the threads joins them, so the last delivery finds every line written.
    writers.clear();
    Log::Deliver();

    EXPECT_EQ(heard, std::vector(writerCount, linesEach));
}

} // namespace
} // namespace engine
