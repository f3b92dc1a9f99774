/*
 * Checks the JSON and YAML readers, the JSON writer and the Value that passes between them. Texts
 * are parsed into a Value, then compared, read through its conversions or written back, so one
 * test often covers a reader and the writer together. Bad input has to surface as DataError, and
 * for YAML the message must begin with the file and line. The tests share no state and can run in
 * any order.
 */
#include "engine/base/Json.h"
#include "engine/base/Yaml.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

// Matches a callable, not a value: the matcher runs it and wants a DataError whose message begins
// with the given text, leaving the rest of the wording free.
auto FailsWith(const char* start) {
    return testing::ThrowsMessage<DataError>(testing::StartsWith(start));
}

TEST(Json, KeepsOrderAndDuplicatesAndTheFirstMatchWins) {
    const std::string source = R"({"b":1,"a":[null,true,"\"\n\u0001é",-2.5],"b":{}})";
    const Value document = ParseJson(source);
    EXPECT_EQ(document["b"], 1);
    // Matching the source exactly shows that the second "b" is kept, although the lookup above
    // finds the first.
    EXPECT_EQ(WriteJson(document), source);
    EXPECT_EQ(ParseJson(WriteIndentedJson(document)), document);
}

TEST(Json, RefusesBadText) {
    // The brackets balance, so nothing but the depth is left to refuse.
    const std::string tooDeep = std::string(100'000, '[') + std::string(100'000, ']');
    // The length 3 keeps the zero byte; without it the string would end there and be the valid
    // text "1".
    for (const std::string& bad : std::vector<std::string>{"", "{", "[1,]", "{} x", "\"\xFF\"",
                                                           std::string("1\0x", 3), tooDeep}) {
        EXPECT_THROW(ParseJson(bad), DataError) << bad.substr(0, 10);
    }
}

TEST(Json, WritesAnythingAsValidJson) {
    // 0.1f must not be written as the longer double nearest to it, NaN has no JSON spelling, and a
    // lone 0xFF is not UTF-8.
    const Value awkward = Value::List({0.1f, std::nan(""), "a\xFF"});
    EXPECT_EQ(WriteJson(awkward), "[0.1,null,\"a\uFFFD\"]");
}

// Plain runs are copied whole: what stands between and at their ends must still be escaped.
TEST(Json, EscapesWhatLiesBetweenPlainRuns) {
    const std::string text = "{\"pos\":\"a\\b\"}\t\x01\x7f\xC3\xA9\xFF!";
    const std::string written = R"("{\"pos\":\"a\\b\"}\t\u0001)"
                                "\x7f\xC3\xA9\xEF\xBF\xBD!\"";
    EXPECT_EQ(WriteJson(Value(text)), written);
    // The broken byte comes back as U+FFFD, so such text does not survive a round trip unchanged.
    EXPECT_EQ(ParseJson(written), Value("{\"pos\":\"a\\b\"}\t\x01\x7f\xC3\xA9\uFFFD!"));

    std::string appended = "[";
    AppendJsonText(appended, text);
    EXPECT_EQ(appended, "[" + written);
}

// Text is escaped a piece at a time: a quote, or a character that is not ASCII, at the end of a
// piece or just after it, is escaped as anywhere else.
TEST(Json, EscapesTextThatRunsOverManyPieces) {
    const auto repeated = [](std::string_view part, int times) {
        std::string whole;
        for (int time = 0; time < times; ++time) {
            whole += part;
        }
        return whole;
    };
    // The lengths put the special characters around offsets 256 and 512. With 254, the quote is at
    // 254 and the two bytes of the é are at 255 and 256.
    for (const int plain : {254, 255, 256, 257, 511, 512}) {
        // The literal is split before "b" because a hex escape would otherwise take the b as
        // another digit.
        const std::string text = std::string(plain, 'a') + "\"\xC3\xA9" + repeated("\"", 300) +
                                 repeated("\xC3\xA9"
                                          "b",
                                          200) +
                                 "\n";
        const std::string written = "\"" + std::string(plain, 'a') + "\\\"\xC3\xA9" +
                                    repeated("\\\"", 300) +
                                    repeated("\xC3\xA9"
                                             "b",
                                             200) +
                                    "\\n\"";
        EXPECT_EQ(WriteJson(Value(text)), written) << plain;
        EXPECT_EQ(ParseJson(written), Value(text)) << plain;
    }
}

TEST(Value, NumbersSaturateAndComeFromTextsOnlyOnRequest) {
    EXPECT_EQ(ParseJson("18446744073709551615").AsInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(ParseJson("-1e300").AsFloat(), std::numeric_limits<float>::lowest());
    // This is 2^53 + 1, which a double cannot hold, so the text must not pass through one.
    EXPECT_EQ(Value("9007199254740993").ToInt64(), 9007199254740993);
    EXPECT_EQ(Value("2.9").ToInt(), 2);
    EXPECT_FALSE(Value("many").ToInt());
    EXPECT_THROW(Value("12").AsInt(), DataError);
}

TEST(Value, CanBeGivenAPartOfItself) {
    Value value = ParseJson(R"({"inner":{"name":"long enough to live on the heap"}})");
    // The new content lies inside the tree being replaced, so the old tree must not be released
    // before the part is taken.
    value = value["inner"];
    EXPECT_EQ(value["name"], "long enough to live on the heap");
}

TEST(Yaml, TypesPlainScalarsAndFollowsAliases) {
    const Value document =
        ParseYaml("a: &x [1, -2.5, '3', true, ~, nan, 1st, no]\nb: *x\nc:\n", "test.yaml");
    // The quoted 3 stays text, and so do nan, 1st and no, which are neither numbers nor booleans
    // here.
    EXPECT_EQ(WriteJson(document["b"]), R"([1,-2.5,"3",true,null,"nan","1st","no"])");
    EXPECT_TRUE(document.At("c").IsNull());
    EXPECT_TRUE(ParseYaml("# nothing", "test.yaml").IsNull());
}

TEST(Yaml, ErrorsNameTheFileTheLineAndWhatWasExpected) {
    const Value document = ParseYaml("a: 1\nb: high\n", "test.yaml");
    EXPECT_THAT([&] { document["b"].AsFloat(); }, FailsWith("test.yaml:2: expected a number"));
    EXPECT_THAT([&] { document.AllowOnly({"a"}); }, FailsWith("test.yaml:2: unknown key \"b\""));

    for (const char* bad : {"a: 1\nb: c: d", "a: 1\nb: *missing", "a: 1\n---\nb: 2"}) {
        EXPECT_THAT([&] { ParseYaml(bad, "test.yaml"); }, FailsWith("test.yaml:2: ")) << bad;
    }
}

} // namespace
} // namespace engine
