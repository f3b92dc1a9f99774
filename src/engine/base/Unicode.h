#pragma once

#include <string>
#include <string_view>

/// Text is UTF-8 everywhere. Whatever is not valid reads and writes as a replacement mark.
namespace engine::text {

inline constexpr char32_t replacementMark = 0xFFFD;

/// Removes the first character from a text that is not empty, and returns it.
char32_t TakeCharacter(std::string_view& text);
void AppendUtf8(std::string& text, char32_t character);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

/// Character by character, and the same whatever the user's locale.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

} // namespace engine::text
