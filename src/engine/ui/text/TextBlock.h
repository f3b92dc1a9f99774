#pragma once

#include "engine/ui/text/RichText.h"
#include "engine/ui/text/Typeface.h"

#include <span>
#include <string>
#include <vector>

namespace engine {

/// All that decides where a text's glyphs go.
struct TextFormat {
    Typeface* typeface = nullptr;
    float size = 0;
    float minSize = 0; ///< As far as it may shrink.
    Vector2 room;      ///< 0 along an axis that has no limit.
    bool wraps = false;
    bool truncates = false;
    bool readsTags = false;

    bool operator==(const TextFormat&) const = default;
};

/// A text, set in lines. Lengths are for a font size of 1, unless they say otherwise.
class TextBlock {
public:
    static constexpr float lineHeight = 1.2f;

    /// From the top of a line; it puts the middle of a digit in the middle of the line.
    static constexpr float baseline = 0.99f;

    struct Letter {
        const Glyph* glyph = nullptr;
        float x = 0;
        std::optional<Color> color;
    };

    struct Line {
        std::size_t first = 0; ///< Into the letters.
        std::size_t count = 0;
        float width = 0;
    };

    /// Does nothing when both are as they were.
    void Set(std::string_view text, const TextFormat& format);

    float FontSize() const { return _size; }

    /// In the units of the font size.
    Vector2 Extent() const;

    std::span<const Line> Lines() const { return _lines; }
    std::span<const Letter> LettersOf(const Line& line) const {
        return std::span(_letters).subspan(line.first, line.count);
    }

    /// Whether, at its size, it lies within its room and breaks no word.
    bool Fits() const;

private:
    void SetLines();
    std::size_t LineEnd(std::size_t start, float width);
    void AddLine(std::size_t start, std::size_t end);
    void Truncate();
    void EndWithEllipsis(Line& line, float width);

    /// The room along an axis at the current size.
    float Limit(int axisIndex) const;

    std::string _text;
    TextFormat _format;
    float _size = 0;
    bool _splitsWord = false;

    std::vector<StyledCharacter> _characters;
    std::vector<Letter> _letters;
    std::vector<Line> _lines;
};

} // namespace engine
