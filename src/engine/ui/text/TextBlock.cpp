#include "engine/ui/text/TextBlock.h"

namespace engine {
namespace {

constexpr float shrinkStep = 0.95f;
constexpr char32_t ellipsis = U'\u2026';

/// Keeps text that was given exactly its own size from seeming too large.
constexpr float fitTolerance = 0.01f;

/// Chinese and Japanese are written without spaces, and may break after any character.
bool BreaksAnywhere(char32_t character) {
    return character >= 0x2E80 && character <= 0x9FFF;
}

/// What never begins a line in Chinese and Japanese: the small kana, the long vowel mark, and
/// closing punctuation. A break before one of them moves the letter before it down too.
bool StaysWithWhatPrecedes(char32_t character) {
    static constexpr std::u32string_view followers =
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶーゝゞヽヾ々"
        U"、。，．・：；！？」』）】〕〉》";
    return followers.find(character) != std::u32string_view::npos;
}

bool MayBreakBefore(char32_t character) {
    return character == U' ' || (BreaksAnywhere(character) && !StaysWithWhatPrecedes(character));
}

} // namespace

void TextBlock::Set(std::string_view text, const TextFormat& format) {
    if (format == _format && text == _text) {
        return;
    }
    _text = text;
    _format = format;
    ReadRichText(text, format.readsTags, _characters);

    _size = format.size;
    SetLines();
    while (!Fits() && _size > format.minSize) {
        _size = std::max(_size * shrinkStep, format.minSize);
        SetLines();
    }

    if (format.truncates) {
        Truncate();
    }
}

Vector2 TextBlock::Extent() const {
    float width = 0;
    for (const Line& line : _lines) {
        width = std::max(width, line.width);
    }
    return Vector2(width, static_cast<float>(_lines.size()) * lineHeight) * _size;
}

void TextBlock::SetLines() {
    _letters.clear();
    _lines.clear();
    _splitsWord = false;

    const float width = _format.wraps ? Limit(0) : infinity;
    for (std::size_t start = 0;;) {
        const std::size_t end = LineEnd(start, width);
        AddLine(start, end);
        if (end == _characters.size()) {
            return;
        }
        const char32_t next = _characters[end].character;
        start = next == U'\n' || next == U' ' ? end + 1 : end;
    }
}

std::size_t TextBlock::LineEnd(std::size_t start, float width) {
    std::size_t lastBreak = start;
    float x = 0;

    for (std::size_t index = start; index < _characters.size(); ++index) {
        const char32_t character = _characters[index].character;
        if (character == U'\n') {
            return index;
        }
        if (MayBreakBefore(character)) {
            lastBreak = index;
        }

        x += _format.typeface->GlyphFor(character).advance;
        if (x > width && index > start) {
            _splitsWord = _splitsWord || lastBreak == start;
            return lastBreak > start ? lastBreak : index;
        }
    }
    return _characters.size();
}

void TextBlock::AddLine(std::size_t start, std::size_t end) {
    Line line{_letters.size(), end - start};
    for (std::size_t index = start; index < end; ++index) {
        const Glyph& glyph = _format.typeface->GlyphFor(_characters[index].character);
        _letters.push_back({&glyph, line.width, _characters[index].color});
        line.width += glyph.advance;
    }
    _lines.push_back(line);
}

/// A single line may be taller than its rectangle: its letters fill only part of its height.
bool TextBlock::Fits() const {
    const Vector2 extent = Extent() / _size;
    return !_splitsWord && extent.x <= Limit(0) && (_lines.size() == 1 || extent.y <= Limit(1));
}

void TextBlock::Truncate() {
    const auto lineLimit = static_cast<std::size_t>(std::max(1, FloorToInt(Limit(1) / lineHeight)));
    const bool dropsLines = _lines.size() > lineLimit;
    if (dropsLines) {
        _lines.resize(lineLimit);
    }

    for (Line& line : _lines) {
        if (line.width > Limit(0) || (dropsLines && &line == &_lines.back())) {
            EndWithEllipsis(line, Limit(0));
        }
    }
}

/// The ellipsis takes the place of a letter, so that the other lines' letters stay where they are.
void TextBlock::EndWithEllipsis(Line& line, float width) {
    if (line.count == 0) {
        return;
    }
    const Glyph& mark = _format.typeface->GlyphFor(ellipsis);
    while (line.count > 1 && _letters[line.first + line.count - 1].x + mark.advance > width) {
        --line.count;
    }

    Letter& last = _letters[line.first + line.count - 1];
    last.glyph = &mark;
    line.width = last.x + mark.advance;
}

float TextBlock::Limit(int axisIndex) const {
    const float room = _format.room[axisIndex];
    return room > 0 ? room / _size + fitTolerance : infinity;
}

} // namespace engine
