/*
 * Turns text into characters, each with the colour on top of a stack that opening tags push to and
 * closing tags pop from.
 */
#include "engine/ui/text/RichText.h"

#include "engine/base/Unicode.h"
#include "engine/types/Codec.h"

namespace engine {
namespace {

constexpr std::string_view openingTag = "<color=";
constexpr std::string_view closingTag = "</color>";

std::optional<Color> ReadTagColor(std::string_view name) {
    if (name.size() >= 2 && name.starts_with('"') && name.ends_with('"')) {
        name = name.substr(1, name.size() - 2);
    }
    try {
        return ReadAs<Color>(Value(name));
    } catch (const DataError&) {
        return std::nullopt;
    }
}

/// Takes a tag off the front of `text`, if one is there.
bool TakeTag(std::string_view& text, std::vector<Color>& openColors) {
    // With no colour open, a closing tag is not taken and stays as text.
    if (text.starts_with(closingTag) && !openColors.empty()) {
        openColors.pop_back();
        text.remove_prefix(closingTag.size());
        return true;
    }

    const std::size_t end = text.starts_with(openingTag) ? text.find('>') : text.npos;
    if (end == text.npos) {
        return false;
    }
    // The tag is cut off only once its colour has been read. When that fails nothing is taken, so
    // the caller reads the '<' as a plain character and goes on after it.
    const auto color = ReadTagColor(text.substr(openingTag.size(), end - openingTag.size()));
    if (color) {
        openColors.push_back(*color);
        text.remove_prefix(end + 1);
    }
    return color.has_value();
}

} // namespace

void ReadRichText(std::string_view text, bool readsTags, std::vector<StyledCharacter>& characters) {
    characters.clear();

    std::vector<Color> openColors;
    while (!text.empty()) {
        if (readsTags && TakeTag(text, openColors)) {
            continue;
        }
        const char32_t character = text::TakeCharacter(text);
        // Dropping the carriage return leaves a single line break for a Windows line ending.
        if (character != U'\r') {
            characters.push_back(
                {character == U'\t' ? U' ' : character,
                 openColors.empty() ? std::nullopt : std::optional(openColors.back())});
        }
    }
}

} // namespace engine
