/*
 * Checks the journal that writes each call on the device as one line of JSON in device.jsonl. The
 * fixture gives every test a temporary folder with a journal in it, and Lines reads the file back
 * while the journal is still open, so a record has to reach the file without the journal being
 * closed. The tests cover the order of the arguments and the absence of heap allocations.
 */
#include "desktop/phone/DeviceJournal.h"

#include "engine/base/Json.h"
#include "engine/platform/TemporaryFolder.h"
#include "sim/Allocations.h"

#include <gtest/gtest.h>

#include <fstream>

namespace desktop {
namespace {

using namespace engine;

class DeviceJournalTest : public testing::Test {
protected:
    /// The lines written so far, without their two times.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::ifstream file(folder.Path() / "device.jsonl");
        for (std::string line; std::getline(file, line);) {
            Value read = ParseJson(line);
            // The times differ from run to run, so they are only checked for presence and then
            // left out of the comparison.
            EXPECT_TRUE(read.Find("gameTime") && read.Find("realTime")) << line;
            Value kept = Value::Map();
            for (const Value::Member& member : read.Members()) {
                if (member.key != "gameTime" && member.key != "realTime") {
                    kept.Set(member.key, member.value);
                }
            }
            lines.push_back(WriteJson(kept));
        }
        return lines;
    }

    // Declared before the journal, which is built from its path and must be destroyed first.
    TemporaryFolder folder;
    DeviceJournal journal{folder.Path()};
};

TEST_F(DeviceJournalTest, WritesEachCallWithItsArgumentsInOrder) {
    journal.Record("ShowBanner");
    journal.Record("Haptic", {{"strength", "Light"}});
    // Answer hands its second argument back to the caller and writes it last, as "result".
    EXPECT_TRUE(journal.Answer("IsInterstitialAvailable", true,
                               {{"place", "after_level_complete"}, {"countdown", 3}}));
    const DeviceJournal::Argument name{"name", "sale"};
    // "name" is given twice: it keeps its first place in the line and takes the later value.
    const Value values = Value::Map({{"price", 1.5}, {"name", "renamed"}, {"quote", "a \"b\""}});
    journal.Record("TrackEvent", std::span(&name, 1), values.Members());

    EXPECT_EQ(Lines(),
              (std::vector<std::string>{
                  R"({"call":"ShowBanner"})",
                  R"({"call":"Haptic","strength":"Light"})",
                  R"({"call":"IsInterstitialAvailable","place":"after_level_complete",)"
                  R"("countdown":3,"result":true})",
                  R"({"call":"TrackEvent","name":"renamed","price":1.5,"quote":"a \"b\""})",
              }));
}

// The game asks for an advert's availability and gives haptics every frame it plays.
TEST_F(DeviceJournalTest, RecordsWhatIsAskedEveryFrameWithoutTheHeap) {
    const auto askAsAFrameDoes = [this] {
        journal.Record("Haptic", {{"strength", "Medium"}});
        journal.Answer("IsRewardedAvailable", false, {{"place", "shop"}});
    };
    // One round before counting, so that anything set up on first use is not charged to the
    // frames.
    askAsAFrameDoes();

    const std::uint64_t before = sim::AllocationCount();
    for (int frame = 0; frame < 100; ++frame) {
        askAsAFrameDoes();
    }
    EXPECT_EQ(sim::AllocationCount() - before, 0U);
    // Two lines a round, for the first round and the hundred counted ones: 2 + 200.
    EXPECT_EQ(Lines().size(), 202U);
}

} // namespace
} // namespace desktop
