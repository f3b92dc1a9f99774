/*
 * Writes a described record to JSON and reads it back, covering defaults, optional values and text
 * that does not fit.
 */
#include "engine/types/Record.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

enum class TestMood { Calm, Cross };

struct TestRecord {
    static void Describe(Type<TestRecord>& type) {
        type.Field("share", &TestRecord::share);
        type.Field("cells", &TestRecord::cells);
        type.Field("mood", &TestRecord::mood);
        type.Field("note", &TestRecord::note);
    }

    float share = 0.1f;
    std::vector<Vector3Int> cells;
    // Written as its number, 1 for Cross.
    TestMood mood = TestMood::Cross;
    // The default is not empty, so that an absent field, which keeps it, differs from null, which
    // clears it, and from an empty string.
    std::optional<std::string> note = "default";
};

TEST(Records, AreCompactInOrderAndReadBack) {
    const std::string text = ToJson(TestRecord{.cells = {{1, 0, 2}}});
    EXPECT_EQ(text, R"({"share":0.1,"cells":[{"x":1,"y":0,"z":2}],"mood":1,"note":"default"})");
    // Comparing the second text with the first covers all fields without needing an equality
    // operator on the record.
    EXPECT_EQ(ToJson(FromJson<TestRecord>(text)), text);
}

TEST(Records, KeepAbsentNullAndEmptyApart) {
    EXPECT_EQ(FromJson<TestRecord>(R"({"unknown":1})").note, "default");
    EXPECT_EQ(FromJson<TestRecord>(R"({"note":null})").note, std::nullopt);
    EXPECT_EQ(FromJson<TestRecord>(R"({"note":""})").note, "");
}

TEST(Records, BadTextCanBeCaught) {
    // Covers text that is cut short as well as valid JSON of the wrong kind, at the top and inside
    // a field.
    for (const char* text :
         {"", "null", "[1]", R"({"share":)", R"({"share":[]})", R"({"cells":3})"}) {
        EXPECT_THROW(FromJson<TestRecord>(text), DataError) << text;
    }
}

} // namespace
} // namespace engine
