/*
 * Lays out short strings in a text block and reads back the lines, letters, colours and extent
 * that result. A test takes a format from the fixture, adjusts its flags, and hands it with the
 * text to Set. A later Set replaces the earlier layout, which the loops over several texts rely
 * on.
 */
#include "engine/ui/Font.h"
#include "engine/ui/text/TextBlock.h"
#include "support/AppTest.h"

namespace engine {
namespace {

class TextBlockTest : public testing_support::AppTest {
protected:
    static TextFormat Format(Vector2 room = {}) {
        return {&Font::Default()->GetTypeface(), 30, 30, room};
    }

    std::span<const TextBlock::Letter> FirstLine() const {
        return block.LettersOf(block.Lines()[0]);
    }

    TextBlock block;
};

TEST_F(TextBlockTest, OtherScriptsFallBackAndBadBytesShowAMark) {
    // Я takes two bytes, 島 three, and 0xFF cannot occur in UTF-8, so six bytes make three letters.
    block.Set("Я島\xFF", Format());

    ASSERT_EQ(FirstLine().size(), 3U);
    for (const TextBlock::Letter& letter : FirstLine()) {
        EXPECT_FALSE(letter.glyph->outline.IsEmpty());
        // Comparing addresses works because both calls give spans over the same stored letters.
        EXPECT_EQ(letter.glyph->isReplacement, &letter == &FirstLine().back());
    }
}

TEST_F(TextBlockTest, ColourTagsNestAndOddOnesStayAsText) {
    TextFormat format = Format();
    format.readsTags = true;

    block.Set("<color=#FF0000>a<color=white>b</color>c</color>d", format);
    ASSERT_EQ(FirstLine().size(), 4U);
    EXPECT_EQ(FirstLine()[1].color, Color::white);
    EXPECT_EQ(FirstLine()[2].color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(FirstLine()[3].color);

    // These are plain ASCII, so a tag kept as text gives one letter a byte, 8 for the first.
    for (const std::string_view odd : {"</color>", "<color=nope>", "<color=#FFF"}) {
        block.Set(odd, format);
        EXPECT_EQ(FirstLine().size(), odd.size());
    }
}

TEST_F(TextBlockTest, TextStaysInItsRoomByWrappingShrinkingOrBeingCut) {
    struct Case {
        bool wraps;
        bool truncates;
        float minSize;
        std::size_t lines;
        bool shrinks;
    };
    const Vector2 room{230, 80};

    // A minSize of 30 equals the format's size and leaves nothing to shrink by, while 5 does.
    for (const Case& test : {Case{false, false, 5, 1, true}, Case{false, true, 30, 1, false},
                             Case{true, true, 30, 2, false}, Case{true, false, 5, 3, true}}) {
        TextFormat format = Format(room);
        format.wraps = test.wraps;
        format.truncates = test.truncates;
        format.minSize = test.minSize;
        block.Set("The raccoon dug up a stash behind the old sawmill", format);

        EXPECT_EQ(block.Lines().size(), test.lines);
        EXPECT_EQ(block.FontSize() < format.size, test.shrinks);
        EXPECT_LE(block.Extent().x, room.x + 1);
        EXPECT_LE(block.Extent().y, room.y + 1);
    }
}

TEST_F(TextBlockTest, JapaneseBreaksBetweenLettersButNeverBeforeASmallKanaOrAClosingMark) {
    // Four letters fit, so the fifth, which may not begin a line, takes the fourth down with it.
    TextFormat format = Format({4.5f * 30, 200});
    format.wraps = true;
    for (const std::string_view text : {"経験値アップ", "経験値アー", "経験値で。", "経験値を得"}) {
        block.Set(text, format);

        ASSERT_EQ(block.Lines().size(), 2U) << text;
        // The fifth letter of the last text, を, may begin a line, which leaves four above it. ッ, ー
        // and 。 may not, which leaves three.
        EXPECT_EQ(FirstLine().size(), text.ends_with("得") ? 4U : 3U) << text;
    }
}

} // namespace
} // namespace engine
