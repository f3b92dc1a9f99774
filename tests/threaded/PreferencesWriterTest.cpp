/*
 * Checks that the preferences store can be changed on the main thread while earlier changes are
 * written in the background, and that the last values are there after a reopening.
 */
#include "engine/platform/Preferences.h"
#include "support/AppTest.h"

#include <thread>

namespace testing_support {
namespace {

using namespace engine;

class PreferencesWriter : public AppTest {};

/// The game goes on changing the store, frame after frame, while its writes are on the disk.
TEST_F(PreferencesWriter, TheGameChangesTheStoreWhileItIsWrittenInTheBackground) {
    const std::filesystem::path file = DataFolder() / "store.sqlite";
    Preferences::Open(file);

    constexpr int frames = 300;
    for (int frame = 1; frame <= frames; ++frame) {
        Preferences::SetInt("frame", frame);
        Preferences::SetString("note", std::string(static_cast<std::size_t>(frame % 50), 'x'));
        // Frames 20, 40 and so on up to 300 ask for a background write, 15 in all; the last is
        // asked for just before the Flush below.
        if (frame % 20 == 0) {
            Preferences::FlushInBackground();
        }
        Preferences::Update();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_TRUE(Preferences::Flush());

    Preferences::Open(file);
    EXPECT_EQ(Preferences::GetInt("frame"), frames);
    EXPECT_EQ(Preferences::GetString("note"), std::string(frames % 50, 'x'));
    Preferences::Close();
}

} // namespace
} // namespace testing_support
