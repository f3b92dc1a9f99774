/*
 * Pins down how numbers are written and read, how patterns are filled in and cut, and how text is
 * split, cased and decoded. Malformed numbers and patterns are refused with an empty result, while
 * bad UTF-8 is replaced and decoding goes on. The tests share no state, and most run a table of
 * cases through one or two functions.
 */
#include "engine/base/Text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace engine::text {
namespace {

TEST(Text, FixedRoundsWrittenHalvesAwayFromZero) {
    // Rounding goes by the decimal digits as written, not the binary value: 2.675f is stored
    // slightly below 2.675 and still gives 2.68. A negative number that rounds to zero loses its
    // sign.
    const std::tuple<float, int, std::string_view> cases[] = {
        {2.5f, 0, "3"},     {-2.5f, 0, "-3"}, {2.675f, 2, "2.68"},     {99.95f, 1, "100.0"},
        {-0.04f, 1, "0.0"}, {7, 2, "7.00"},   {1e9f, 0, "1000000000"}, {1e-9f, 2, "0.00"},
    };
    for (const auto& [value, decimals, expected] : cases) {
        EXPECT_EQ(Fixed(value, decimals), expected);
    }
}

TEST(Text, ShortFormsHaveNoNeedlessDigits) {
    EXPECT_EQ(Shortest(120.f), "120");
    EXPECT_EQ(Shortest(0.1f), "0.1");
    EXPECT_EQ(Shortest(-0.f), "0");
    // Seconds are cut, not rounded, and a negative time shows as zero.
    EXPECT_EQ(MinutesAndSeconds(65.9), "01:05");
    EXPECT_EQ(MinutesAndSeconds(-3), "00:00");
}

TEST(Text, NumbersAreReadWholeOrNotAtAll) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-2.5e1"), -25);
    for (const char* bad : {"", "1x", "1,5", "+-1", "nan", "inf", "1e99"}) {
        EXPECT_FALSE(ParseFloat(bad)) << bad;
        EXPECT_FALSE(ParseInt(bad)) << bad;
    }
    // One past the largest int is refused here, where ParseNearestInt would settle for the
    // largest.
    EXPECT_FALSE(ParseInt("2147483648"));
}

// Beyond a double's range, whether a number is huge or tiny is told by where its first digit
// stands, however it is spelled: its exponent's sign alone does not say it.
TEST(Text, ANumberBeyondEveryRangeIsReadAsTheNearestByItsValue) {
    // Enough zeros to pass a double's range, which ends near 1e308, from either side.
    const std::string zeros(400, '0');
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    constexpr float largest = std::numeric_limits<float>::max();
    struct Case {
        std::string text;
        std::optional<int> asInteger; ///< Nothing for a number that is not whole.
        float asFloat;
    };
    // With 400 zeros after the point, the 1 stands at place 401, so e400 makes it 0.1 and e402
    // makes it 10. A value too tiny for a double counts as a whole 0, while 0.1 is no integer.
    const Case cases[] = {
        {"0." + zeros + "1", 0, 0},
        {"-0." + zeros + "1", 0, 0},
        {"1" + zeros + "e-5", most, largest},
        {"-1" + zeros + "e-5", least, -largest},
        {"+1" + zeros + "E-5", most, largest},
        {"0." + zeros + "1e400", std::nullopt, 0.1f},
        {"0." + zeros + "1e402", 10, 10},
        {"0." + zeros + "1e1000", most, largest},
        {"1" + zeros, most, largest},
        {zeros + "1e400", most, largest},
        {zeros + "1e-400", 0, 0},
        {zeros + "." + zeros + "1e-5", 0, 0},
        {"1e-400", 0, 0},
        {"-1e-400", 0, 0},
        {"1e400", most, largest},
        {"-1e+400", least, -largest},
        {"10e-401", 0, 0},
        {"1e99999999999999999999", most, largest},
        {"1e-99999999999999999999", 0, 0},
        {"0e999999", 0, 0},
    };
    for (const Case& number : cases) {
        const std::string shown = number.text.substr(0, 12) + "... (" +
                                  std::to_string(number.text.size()) + " characters)";
        EXPECT_EQ(ParseNearestInt(number.text), number.asInteger) << shown;
        EXPECT_EQ(ParseNearestFloat(number.text), number.asFloat) << shown;
    }
}

TEST(Text, PatternsFromOutsideAreChecked) {
    // Doubled braces stand for single ones, and an argument's own braces are not filled in again.
    EXPECT_EQ(FormatPattern("{{{1}}} {0}", {"{1}", "b"}), "{b} {1}");
    for (const char* bad : {"{", "}", "{0", "{}", "{1}", "{-1}", "{0:>999999999}"}) {
        EXPECT_FALSE(FormatPattern(bad, {"a"})) << bad;
    }

    // The bound is looked at between pieces: after one "ab" there are 2 characters, under 3, so a
    // second goes in whole and filling stops at 4.
    EXPECT_EQ(FormatPattern("{0}{0}{0}{0}", {"ab"}, 3), "abab") << "Filled in past its bound";
    EXPECT_FALSE(FormatPattern("{0}{0}{0}{", {"ab"}, 1)) << "Checked no further than its bound";
}

TEST(Text, APatternCutAnywhereStaysValid) {
    for (const std::string_view pattern : {"{{{1}}} {0}", "}}é{0}{{€", "{1}🦝{{{{{0}{1}"}) {
        for (std::size_t longest = 0; longest <= pattern.size() + 1; ++longest) {
            const std::size_t kept = PatternCut(pattern, longest);
            EXPECT_LE(kept, longest);
            // At most three bytes are given up, as when a cut falls just before the last byte of a
            // four-byte character.
            EXPECT_GE(kept + 3, std::min(longest, pattern.size())) << "More was cut than need be";
            EXPECT_TRUE(FormatPattern(pattern.substr(0, kept), {"a", "b"}))
                << pattern << " cut to " << longest;
        }
    }
    EXPECT_EQ(PatternCut("ab{0", 3), 2U) << "An unclosed placeholder is not kept in part";
}

TEST(Text, SplittingKeepsEmptyPieces) {
    EXPECT_EQ(Split(";a;;", ';'), (std::vector<std::string>{"", "a", "", ""}));
    EXPECT_EQ(Split("", ';').size(), 1U);
    // The text is gone through once: the first two letters become one, which is not matched again
    // with the third.
    EXPECT_EQ(Replace("aaa", "aa", "a"), "aa");
    EXPECT_EQ(Trim(" \t "), "");
}

TEST(Unicode, CasingKnowsMoreThanAscii) {
    EXPECT_EQ(ToUpper("île über остров 岛"), "ÎLE ÜBER ОСТРОВ 岛");
    EXPECT_EQ(ToLower("ÎLE"), "île");
}

TEST(Unicode, BadBytesBecomeReplacementMarks) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé岛🏝")), "aé岛🏝");
    // Each bad sequence becomes a single mark however many bytes it has, and the "!" after it must
    // survive, even where a sequence breaks off early.
    for (const char* bad : {"\x80", "\xC0\xAF", "\xE5\xB2", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_EQ(DecodeUtf8(std::string(bad) + "!"), U"\uFFFD!");
    }
}

} // namespace
} // namespace engine::text
