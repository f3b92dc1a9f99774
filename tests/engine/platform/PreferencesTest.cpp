/*
 * Checks the store of preferences: values are changed in memory, reach the disk by a flush, and
 * are read back after the store is opened anew. Opening again without a flush is how the tests
 * drop unsaved changes and see what the disk holds. Flushes run either at once or in the
 * background, where Update has to be called for them to be followed to their end. Other tests
 * cover damaged files, numbers beyond their type, a full disk and a store in use.
 */
#include "engine/platform/Preferences.h"

#include "engine/base/AwaitRealTime.h"
#include "engine/platform/PreferenceFile.h"
#include "engine/scene/App.h"
#include "support/AppTest.h"
#include "support/FullDisk.h"

#include <gmock/gmock.h>

#include <fstream>

namespace engine {
namespace {

using testing_support::FullDisk;

class PreferencesTest : public testing_support::AppTest {
protected:
    PreferencesTest() { Preferences::Open(file); }

    /// Lets frames go by, as the game does, until `isDone` or ten seconds of the disk's time.
    static bool UpdateUntil(const std::function<bool()>& isDone) {
        // Update runs while waiting, so that a finished write is noticed and one that was asked
        // for meanwhile can begin. The result is false if the time runs out.
        return AwaitRealTime(isDone, std::chrono::seconds(10), Preferences::Update);
    }

    const std::filesystem::path file = DataFolder() / "store.sqlite";
};

TEST_F(PreferencesTest, OnlyWhatWasFlushedLasts) {
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    // The quote, the dashes and the last byte, which is not valid UTF-8, have to come back
    // unchanged too.
    const std::string awkward("12\0'; --\xFF", 9);
    Preferences::SetInt("int", -7);
    Preferences::SetFloat("float", 3);
    Preferences::SetString("text", awkward);
    Preferences::SetString("empty", "");
    Preferences::SetInt("deleted", 1);
    ASSERT_TRUE(Preferences::Flush());
    Preferences::DeleteKey("deleted");
    ASSERT_TRUE(Preferences::Flush());
    Preferences::DeleteAll();
    Preferences::SetInt("unflushed", 1);

    Preferences::Open(file);
    EXPECT_THAT(Preferences::Keys(), testing::ElementsAre("empty", "float", "int", "text"));
    EXPECT_EQ(Preferences::GetInt("int"), -7);
    EXPECT_EQ(Preferences::GetFloat("float"), 3);
    EXPECT_EQ(Preferences::GetString("text"), awkward);
    EXPECT_EQ(Preferences::GetString("empty", "fallback"), "");

    // The stored 3 is a whole number, but was set as a float, so the fallback is given.
    EXPECT_EQ(Preferences::GetInt("float", 5), 5);
    EXPECT_TRUE(Logged("\"float\" is not an integer"));
}

TEST_F(PreferencesTest, ANumberStoredAsTextReadsAsThatNumber) {
    Preferences::SetString("coins", " 12 ");
    Preferences::SetString("speed", "-1.5");
    Preferences::SetString("name", "12 coins");

    EXPECT_EQ(Preferences::GetInt("coins"), 12);
    EXPECT_EQ(Preferences::GetFloat("coins"), 12);
    EXPECT_EQ(Preferences::GetFloat("speed"), -1.5f);
    // A fraction is not rounded to an integer, and the whole text has to be a number: "12 coins"
    // is not read as 12.
    EXPECT_EQ(Preferences::GetInt("speed", 3), 3);
    EXPECT_EQ(Preferences::GetInt("name", 3), 3);
    // Reading the text as a number does not rewrite it; the spaces are still there.
    EXPECT_EQ(Preferences::GetString("coins"), " 12 ");
    EXPECT_TRUE(Logged("\"coins\" holds 12 as text"));
    EXPECT_TRUE(Logged("\"name\" is not an integer"));
}

TEST_F(PreferencesTest, FilesThatAreNotStoresAreMovedAsideAndNeverOverwritten) {
    // A long file, a single byte, and the text that a real store begins with, but without the zero
    // byte that ends it there.
    const std::string contents[] = {std::string(5000, 'x'), "y", "SQLite format 3"};
    for (const std::string& content : contents) {
        // The store has to let go of the file before the test can put another in its place.
        Preferences::Close();
        std::ofstream(file) << content;
        Preferences::Open(file);
        Preferences::SetInt("fresh", 1);
        EXPECT_TRUE(Preferences::Flush());
    }

    EXPECT_TRUE(Logged("starting afresh"));
    for (int index = 0; index < 3; ++index) {
        std::string kept;
        std::getline(std::ifstream(fmt::format("{}.damaged-{}", file.string(), index + 1)), kept);
        EXPECT_EQ(kept, contents[index]);
    }
}

TEST_F(PreferencesTest, OfTheCopiesOfDamagedStoresOnlyTheNewestAreKept) {
    constexpr int damages = 11;
    for (int damage = 1; damage <= damages; ++damage) {
        Preferences::Close();
        std::ofstream(file) << "damage " << damage;
        Preferences::Open(file);
    }

    for (int number = 1; number <= damages; ++number) {
        const std::string copy = fmt::format("{}.damaged-{}", file.string(), number);
        std::string kept;
        std::getline(std::ifstream(copy), kept);
        // With 11 damages and 8 copies kept, numbers 1 to 3 are gone and 4 to 11 remain. The
        // numbers go on rising, and a missing copy reads as an empty text.
        EXPECT_EQ(kept, number > damages - 8 ? fmt::format("damage {}", number) : "") << copy;
    }
}

// A hand or another program may have written them; what the type cannot hold is not lost for
// that, but read as the nearest value that it can hold.
TEST_F(PreferencesTest, ANumberBeyondItsTypeReadsAsTheNearestOneItHolds) {
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    constexpr float largest = std::numeric_limits<float>::max();
    struct Case {
        std::string_view text;
        int asInteger;
        float asFloat;
    };
    // A 7 is the fallback, given where the text is no number of that kind: 2.5 as an integer, and
    // inf and nan as either. 1e39 is beyond a float, 1e400 beyond a double too, and 1e-400 is so
    // small that it becomes 0. " +3e2 " is whole, so it also reads as the integer 300.
    const Case cases[] = {
        {"99999999999", most, 99999999999.0f},
        {"-99999999999", least, -99999999999.0f},
        {"2147483648", most, 2147483648.0f},
        {"-2147483649", least, -2147483649.0f},
        {"1e10", most, 1e10f},
        {" +3e2 ", 300, 300},
        {"1e39", most, largest},
        {"-1e39", least, -largest},
        {"1e400", most, largest},
        {"-1e400", least, -largest},
        {"1e-400", 0, 0},
        {"2.5", 7, 2.5f},
        {"inf", 7, 7},
        {"nan", 7, 7},
    };
    for (const Case& stored : cases) {
        Preferences::SetString("stored", stored.text);
        EXPECT_EQ(Preferences::GetInt("stored", 7), stored.asInteger) << stored.text;
        EXPECT_EQ(Preferences::GetFloat("stored", 7), stored.asFloat) << stored.text;
    }
    EXPECT_TRUE(Logged("\"stored\" holds '99999999999' as text; reading it as the nearest value "
                       "that an integer can hold, 2147483647"));
}

TEST_F(PreferencesTest, AStoreInUseOrInAnImpossiblePlaceIsRefused) {
    Preferences::Close();
    // Holds the same file to the end of the test, as a second running copy would. The fixture's
    // own store had to be closed first to make room for it.
    const PreferenceFile otherCopy(file);

    EXPECT_THAT([&] { Preferences::Open(file); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("another copy")));
    // The store's path is that of a plain file, so nothing can lie below it.
    EXPECT_THROW(Preferences::Open(file / "below-a-file.sqlite"), std::runtime_error);
}

TEST_F(PreferencesTest, AFailedFlushKeepsTheOldStateAndTheNextTriesAgain) {
    // A megabyte, so that the write needs more room than a full disk has left.
    const std::string large(1 << 20, 'x');
    const auto failToFlush = [&] {
        Preferences::SetInt("coins", 2);
        Preferences::SetString("large", large);
        // The disk is full only until the lambda returns, so later flushes find room again.
        const FullDisk fullDisk;
        EXPECT_FALSE(Preferences::Flush());
    };
    Preferences::SetInt("coins", 1);
    ASSERT_TRUE(Preferences::Flush());

    failToFlush();
    EXPECT_TRUE(Logged("were not saved"));
    Preferences::Open(file);
    // The small value is back to 1 as well: a flush is stored as a whole or not at all.
    EXPECT_EQ(Preferences::GetInt("coins"), 1);

    failToFlush();
    // Nothing has been set since the failure, so this stores the changes that were left over from
    // it.
    EXPECT_TRUE(Preferences::Flush());
    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetInt("coins"), 2);
    EXPECT_EQ(Preferences::GetString("large").size(), large.size());
}

TEST_F(PreferencesTest, AFlushSaysWhenItBeginsToWriteAndWhenTheWriteHasLasted) {
    std::vector<std::string> heard;
    // Each entry also notes the coins at that moment, to show which state an event belongs to.
    const auto hear = [&](const char* what) {
        heard.push_back(fmt::format("{} {}", what, Preferences::GetInt("coins")));
    };
    Preferences::OnStoring().Add(this, [&] { hear("storing"); });
    Preferences::OnStored().Add(this, [&] { hear("stored"); });

    Preferences::SetInt("coins", 1);
    ASSERT_TRUE(Preferences::Flush());
    ASSERT_TRUE(Preferences::Flush()); // Nothing to store.
    Preferences::SetString("large", std::string(1 << 20, 'x'));
    Preferences::SetInt("coins", 2);
    {
        const FullDisk fullDisk;
        EXPECT_FALSE(Preferences::Flush());
    }
    // The flush with nothing to store is silent, and the failed one begins but has no "stored" to
    // end it. What was set stays in memory all the same.
    EXPECT_THAT(heard, testing::ElementsAre("storing 1", "stored 1", "storing 2"));
    EXPECT_EQ(Preferences::Contents().at("coins"), Preference(2));

    Preferences::Open(file);
    // Opening drops the listeners, which here refer to locals of the test.
    EXPECT_FALSE(Preferences::OnStored().HasListeners());
}

TEST_F(PreferencesTest, AFlushInTheBackgroundStoresWhatThereWasWhenItBegan) {
    std::vector<std::string> heard;
    Preferences::OnStoring().Add(this, [&] { heard.emplace_back("storing"); });
    Preferences::OnStored().Add(this, [&] { heard.emplace_back("stored"); });

    Preferences::SetInt("coins", 1);
    Preferences::FlushInBackground();
    Preferences::SetInt("coins", 2);
    // The beginning is told within the call itself, but the end only later, once Update has run.
    EXPECT_THAT(heard, testing::ElementsAre("storing"));

    // Asked for while the first is under way, the second begins after it.
    Preferences::FlushInBackground();
    // Two flushes with two events each; the order shows that the writes do not overlap.
    ASSERT_TRUE(UpdateUntil([&] { return heard.size() == 4; }));
    EXPECT_THAT(heard, testing::ElementsAre("storing", "stored", "storing", "stored"));

    Preferences::SetInt("coins", 3);
    Preferences::FlushInBackground();
    Preferences::SetInt("coins", 4);
    Preferences::Open(file); // waits for the write, and forgets what was not flushed
    EXPECT_EQ(Preferences::GetInt("coins"), 3);
}

TEST_F(PreferencesTest, AFlushSaysWhetherWhatCameBeforeItIsStored) {
    const std::string large(1 << 20, 'x');
    Preferences::SetInt("coins", 1);
    Preferences::FlushInBackground();
    // Each flush has a number, which has to be taken before the next is asked for.
    const std::uint64_t first = Preferences::LatestFlush();
    Preferences::SetString("large", large);
    Preferences::FlushInBackground();
    const std::uint64_t second = Preferences::LatestFlush();
    EXPECT_TRUE(Preferences::IsWriting());
    EXPECT_FALSE(Preferences::IsStored(first));

    ASSERT_TRUE(UpdateUntil([] { return !Preferences::IsWriting(); }));
    EXPECT_TRUE(Preferences::IsStored(second));

    // One letter more makes it a new value, so that there is something to store.
    Preferences::SetString("large", large + "y");
    {
        const FullDisk fullDisk;
        Preferences::FlushInBackground();
        ASSERT_TRUE(UpdateUntil([] { return !Preferences::IsWriting(); }));
    }
    // A later failure does not take back what an earlier flush has stored.
    EXPECT_TRUE(Preferences::IsStored(second));
    EXPECT_FALSE(Preferences::IsStored(Preferences::LatestFlush()));

    // Nothing to store is stored at once.
    EXPECT_TRUE(Preferences::Flush());
    Preferences::FlushInBackground();
    EXPECT_FALSE(Preferences::IsWriting());
    EXPECT_TRUE(Preferences::IsStored(Preferences::LatestFlush()));
}

TEST_F(PreferencesTest, AFailedWriteInTheBackgroundIsTriedAgainByTheNextFlush) {
    const std::string large(1 << 20, 'x');
    Preferences::SetString("large", large);
    {
        const FullDisk fullDisk;
        Preferences::FlushInBackground();
        // Waits within the block, as the disk has to stay full until the write has failed.
        ASSERT_TRUE(UpdateUntil([&] { return Logged("were not saved"); }));
    }

    EXPECT_TRUE(Preferences::Flush());
    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetString("large").size(), large.size());
}

TEST_F(PreferencesTest, AWriteInTheBackgroundThatFailsAsTheStoreClosesIsLogged) {
    std::vector<std::string> heard;
    Preferences::OnStored().Add(this, [&] { heard.emplace_back("stored"); });
    Preferences::SetInt("coins", 1);
    Preferences::FlushInBackground();
    // Opening first brings the running write to its end and tells of it, and only then lets the
    // listeners go.
    Preferences::Open(file);
    EXPECT_THAT(heard, testing::ElementsAre("stored"));

    Preferences::SetString("large", std::string(1 << 20, 'x'));
    {
        const FullDisk fullDisk;
        Preferences::FlushInBackground();
        // Closing has to wait for the write, or its failure would go unreported.
        Preferences::Close();
    }
    EXPECT_TRUE(Logged("were not saved"));
}

// The store is opened before the log file, which must not be touched by a second copy of the game.
TEST(DamagedStore, IsReportedInTheLogFileToo) {
    const TemporaryFolder folder;
    std::ofstream(folder.Path() / "preferences.sqlite") << "not a store";
    {
        // The block ends the app, so that its log is complete before it is read. The damage is
        // found before that log is open, so the message has to be kept until it is.
        const App app(AppSettings{.dataFolder = folder.Path()});
    }

    std::stringstream log;
    log << std::ifstream(folder.Path() / "skerry.log").rdbuf();
    EXPECT_THAT(log.str(), testing::HasSubstr("cannot be read"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "preferences.sqlite.damaged-1"));
}

} // namespace
} // namespace engine
