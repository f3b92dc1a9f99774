#pragma once

#include "engine/base/Unicode.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Numbers as text and back, and plain work on texts. Nothing here depends on the user's locale.
namespace engine::text {

// Writing

/// With exactly so many decimals. Halves, as the number is written, round away from zero
/// (2.675f gives "2.68"), and the result is never "-0".
std::string Fixed(float value, int decimals);
std::string Fixed(double value, int decimals);

/// The shortest text that reads back as this number: "120", "2.5".
std::string Shortest(float value);
std::string Shortest(double value);

/// "True" or "False".
std::string_view TrueOrFalse(bool value);

/// "mm:ss", dropping any fraction. Minutes go past 59; a negative time reads "00:00".
std::string MinutesAndSeconds(double seconds);

/// Fills in a pattern that came from outside the program: "{0}" stands for the first argument,
/// "{{" and "}}" for braces. Gives nothing for a stray brace or an argument that is not there.
/// Once the text is longer than `longest` bytes, it adds nothing more but still checks the pattern.
std::optional<std::string> FormatPattern(std::string_view pattern,
                                         const std::vector<std::string>& arguments,
                                         std::size_t longest = std::string::npos);

/// How many bytes to keep of a pattern for `FormatPattern` so that it is no longer than `longest`:
/// its first whole pieces, each a character, an escaped brace or a placeholder. A placeholder that
/// is not closed runs to the end, so what is kept of a valid pattern is valid.
std::size_t PatternCut(std::string_view pattern, std::size_t longest);

// Reading. Space around the value and a leading "+" are allowed; anything else gives nothing, and
// so does a number that is not finite or does not fit.

std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// As the two above, but a number that does not fit gives the nearest value the type holds, and
/// for an integer any whole number will do ("1e3", "12.0"). For numbers that a program outside
/// this one may have written, and that must not be lost for being too large.
std::optional<int> ParseNearestInt(std::string_view text);
std::optional<float> ParseNearestFloat(std::string_view text);

/// "true" or "false", in any case.
std::optional<bool> ParseBool(std::string_view text);

// Cutting and joining

/// Keeps empty pieces, so there is always one more than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);

std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

/// A view of `text` without the ASCII white space at its ends.
std::string_view Trim(std::string_view text);

/// Replaces every occurrence, from left to right. An empty `from` changes nothing.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

bool Contains(std::string_view text, std::string_view part);

} // namespace engine::text
