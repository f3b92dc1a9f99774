/*
 * Checks that files are listed and deleted by pattern, in order of name, and that a name which
 * leads out of the data folder is refused.
 */
#include "engine/platform/Files.h"

#include "support/AppTest.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using FilesTest = testing_support::AppTest;

TEST_F(FilesTest, ListsAndDeletesByPattern) {
    for (const char* name : {"promo_2.mp4", "promo_1.mp4", "promo_1.png"}) {
        Files::Write(name, "bytes");
    }
    EXPECT_THAT(Files::List("promo_*.mp4"), testing::ElementsAre("promo_1.mp4", "promo_2.mp4"));
    EXPECT_EQ(Files::DeleteMatching("*.mp4"), 2);
    EXPECT_THAT(Files::List("promo_*"), testing::ElementsAre("promo_1.png"));
}

TEST_F(FilesTest, NoNameLeadsOutOfTheFolder) {
    Files::Write("outside", "bytes");
    std::filesystem::create_directory(DataFolder() / "inner");
    Files::SetDataFolder(DataFolder() / "inner");

    // The fixture's DataFolder is still the outer folder, so the first two names lead to a file
    // that does exist. Writing throws, while looking and deleting just answer no.
    for (const std::string& name :
         std::vector<std::string>{"../outside", DataFolder() / "outside", "..", ""}) {
        EXPECT_THROW(Files::Write(name, ""), std::runtime_error) << name;
        EXPECT_FALSE(Files::Exists(name) || Files::Delete(name)) << name;
    }
    EXPECT_EQ(Files::DeleteMatching("../*"), 0);
    EXPECT_EQ(std::filesystem::file_size(DataFolder() / "outside"), 5U);
}

} // namespace
} // namespace engine
