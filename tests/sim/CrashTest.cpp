#include "engine/platform/Preferences.h"
#include "fixtures/GameTest.h"

namespace testing_support {
namespace {

using engine::Preferences;

class Crash : public GameTest {
protected:
    Crash() { StartScene("[{name: Still}]"); }

    /// Asks for a flush of `value` while the last flush's write is still under way: the store
    /// begins it only at a later frame.
    static void FlushAfterAnother(std::string_view value) {
        Preferences::SetString("first", "stored");
        Preferences::FlushInBackground();
        Preferences::SetString("second", value);
        Preferences::FlushInBackground();
    }
};

TEST_F(Crash, FindsAFlushThatWaitedForAnotherStored) {
    FlushAfterAnother("stored");
    CrashAndRestart();
    EXPECT_EQ(Preferences::GetString("first"), "stored");
    EXPECT_EQ(Preferences::GetString("second"), "stored");
}

TEST_F(Crash, LosesWhatChangedAfterTheLastFlushWasAskedFor) {
    FlushAfterAnother("stored");
    Step();
    Preferences::SetString("second", "changed");
    Preferences::SetString("third", "never flushed");
    Preferences::DeleteKey("first");
    CrashAndRestart();
    EXPECT_EQ(Preferences::GetString("first"), "stored");
    EXPECT_EQ(Preferences::GetString("second"), "stored");
    EXPECT_FALSE(Preferences::HasKey("third"));
}

} // namespace
} // namespace testing_support
