/*
 * Turns numbers into text and back, and trims, cuts, joins and fills in texts. The strict readers
 * go through `ParseNumber` and the nearest-value ones through `ParseUnbounded`; both first drop
 * outer space and a plus, and both turn down a text that holds more than the number. `Fixed` works
 * on decimal digits rather than on the value, so rounding is a carry along a string. `Replace` is
 * a `Split` followed by a `Join`, and so takes over their rules for empty pieces and empty
 * separators. No state is kept between calls.
 */
#include "engine/base/Text.h"

#include "engine/base/Math.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <charconv>

namespace engine::text {
namespace {

/// Room for any double, written without an exponent.
constexpr std::size_t longestPlainNumber = 400;

/// Adds one to the last digit of an unsigned decimal number.
void CarryOne(std::string& digits) {
    // Goes from the last digit to the first: a 9 becomes 0 and passes the carry on, the point is
    // stepped over, and any other digit takes the carry and ends the walk. "1.99" becomes "2.00".
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit == '9') {
            *digit = '0';
        } else if (*digit != '.') {
            ++*digit;
            return;
        }
    }
    // Reached only when every digit was a 9, so the number grows by one place: "9.99" is "0.00" by
    // now and becomes "10.00".
    digits.insert(0, "1");
}

/// Rounds the number's shortest text, not its binary value, which may lie just under a half.
template <class Real>
std::string RoundAsWritten(Real value, int decimals) {
    // Infinity and NaN have no digits to round.
    if (!std::isfinite(value)) {
        return Shortest(value);
    }
    std::array<char, longestPlainNumber> buffer{};
    char* const first = buffer.data();
    // Called with `Real` itself, so a float gets the fewest digits that identify it as a float:
    // 2.675f gives "2.675". The sign is left out here and put back at the end, which makes halves
    // round away from zero on both sides.
    std::string digits(
        first,
        std::to_chars(first, first + buffer.size(), std::abs(value), std::chars_format::fixed).ptr);
    // The search for the point below must succeed, so a whole number such as "120" becomes "120."
    // first.
    if (!Contains(digits, ".")) {
        digits += '.';
    }

    // The length up to the last wanted decimal. "2.675" with 2 decimals keeps 4 characters,
    // "2.67"; the next digit is 5, so the carry makes it "2.68". Negative `decimals` count as 0.
    const std::size_t kept = digits.find('.') + 1 + static_cast<std::size_t>(std::max(decimals, 0));
    // Must be read before the resize, which cuts this digit off.
    const bool roundsUp = digits.size() > kept && digits[kept] >= '5';
    // Also pads a short number: "2.5" with 3 decimals becomes "2.500".
    digits.resize(kept, '0');
    if (roundsUp) {
        CarryOne(digits);
    }
    // With 0 decimals the point comes last: 2.5 is "3." at this stage and leaves as "3".
    if (digits.ends_with('.')) {
        digits.pop_back();
    }

    // Judged after rounding, so that -0.001 with 2 decimals gives "0.00" and not "-0.00".
    const bool isZero = digits.find_first_not_of("0.") == std::string::npos;
    return value < 0 && !isZero ? "-" + digits : digits;
}

std::string_view WithoutPlus(std::string_view text) {
    text = Trim(text);
    // `std::from_chars` takes a minus but no plus. "+-5" keeps its plus so that it fails instead
    // of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    return text;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = WithoutPlus(text);

    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // `stop` short of the end means leftover text, as in "12px". An empty text and a number out of
    // range both set `error`. The last test is for "inf" and "nan", which `std::from_chars` reads
    // as floating-point values.
    if (error != std::errc() || stop != end || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

/// The second and later bytes of a character written in UTF-8.
bool IsContinuationByte(char byte) {
    // Such a byte has the top bits 10, so it lies from 0x80 to 0xBF.
    constexpr unsigned continuationMask = 0xC0;
    constexpr unsigned continuationBits = 0x80;
    return (static_cast<unsigned char>(byte) & continuationMask) == continuationBits;
}

/// In bytes, of the piece of a pattern that `pattern` starts with: an escaped brace, a
/// placeholder, which runs to the end when it is not closed, or one character.
std::size_t PieceLength(std::string_view pattern) {
    // Tested before the single brace, or "{{" would be taken for the start of a placeholder.
    if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
        return 2;
    }
    if (pattern.starts_with('{')) {
        const std::size_t close = pattern.find('}');
        return close == std::string_view::npos ? pattern.size() : close + 1;
    }

    // The first byte counts whatever it is, so the length is at least 1 and `PatternCut` moves on
    // even over invalid UTF-8.
    std::size_t length = 1;
    while (length < pattern.size() && IsContinuationByte(pattern[length])) {
        ++length;
    }
    return length;
}

/// The written exponent of a number's text, "e-12" in "3.5e-12"; far beyond a double's range it
/// stops growing, so that adding to it cannot overflow.
int WrittenExponent(std::string_view text) {
    const std::size_t mark = text.find_first_of("eE");
    if (mark == std::string_view::npos) {
        return 0;
    }
    std::string_view digits = text.substr(mark + 1);
    const bool isNegative = digits.starts_with('-');
    if (digits.starts_with('-') || digits.starts_with('+')) {
        digits.remove_prefix(1);
    }

    constexpr int farBeyondAnyRange = 1'000'000;
    int exponent = 0;
    for (const char digit : digits) {
        // Capped at every step: the largest value before the cap is 10'000'009, which fits an int.
        // `ParseUnbounded` has matched the whole text by then, so only digits follow the sign.
        exponent = std::min(exponent * 10 + (digit - '0'), farBeyondAnyRange);
    }
    return isNegative ? -exponent : exponent;
}

/// Whether a number that a double cannot hold is beyond its largest value rather than nearer to 0
/// than its smallest: its first digit that is not 0 stands at or above the units.
bool IsHuge(std::string_view text) {
    const std::string_view mantissa = text.substr(0, text.find_first_of("eE"));
    // Without a point, the units end where the mantissa does.
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) {
        return false;
    }
    // Counts places from the units, which are 0: the 1 in "123" stands at 2, the 1 in "0.001" at
    // -3. So "0.001e400" gives 397 and is huge, while "5e-400" gives -400 and is not.
    const int placeOfFirst =
        first < point ? static_cast<int>(point - first - 1) : -static_cast<int>(first - point);
    return placeOfFirst + WrittenExponent(text) >= 0;
}

/// Any finite number, however large or small: one beyond a double's range is infinite, or 0 when it
/// is that near to 0.
std::optional<double> ParseUnbounded(std::string_view text) {
    text = WithoutPlus(text);
    double number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // `stop` is past the whole number even when it is out of range, so leftover text is found in
    // that case too.
    if (stop != end || text.empty()) {
        return std::nullopt;
    }
    // `number` is left unchanged on this error, so the text itself must tell which end of the
    // range was passed: "1e999" gives infinity, "1e-999" gives 0.
    if (error == std::errc::result_out_of_range) {
        if (!IsHuge(text)) {
            return 0.0;
        }
        const double huge = std::numeric_limits<double>::infinity();
        return text.starts_with('-') ? -huge : huge;
    }
    // A written "inf" or "nan" is refused here, so an infinite result can only stand for a number
    // that was too large.
    if (error != std::errc() || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

} // namespace

std::string Fixed(float value, int decimals) {
    return RoundAsWritten(value, decimals);
}

std::string Fixed(double value, int decimals) {
    return RoundAsWritten(value, decimals);
}

std::string Shortest(float value) {
    // The comparison also holds for negative zero, which would otherwise print as "-0".
    return value == 0 ? "0" : fmt::format("{}", value);
}

std::string Shortest(double value) {
    return value == 0 ? "0" : fmt::format("{}", value);
}

std::string_view TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

std::string MinutesAndSeconds(double seconds) {
    constexpr int secondsPerMinute = 60;
    // A `whole` of 3725 reads "62:05", as there is no field for hours.
    const int whole = std::max(TruncateToInt(seconds), 0);
    return fmt::format("{:02}:{:02}", whole / secondsPerMinute, whole % secondsPerMinute);
}

std::optional<std::string> FormatPattern(std::string_view pattern,
                                         const std::vector<std::string>& arguments,
                                         std::size_t longest) {
    std::string filled;
    // Tests the length before adding and adds a piece whole, so the result may pass `longest` by
    // part of one piece. A result longer than `longest` therefore tells the caller that the full
    // text did not fit.
    const auto add = [&filled, longest](std::string_view piece) {
        if (filled.size() <= longest) {
            filled += piece;
        }
    };

    while (!pattern.empty()) {
        // Escapes come first, so "{{0}}" gives "{0}" and no argument is looked up.
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            add(pattern.substr(0, 1));
            pattern.remove_prefix(2);
        } else if (pattern.starts_with('{')) {
            const std::size_t close = pattern.find('}');
            // The index is unsigned, so "{-1}" fails, as does "{}". Space and a plus are allowed
            // as in any number: "{ 0 }" is the first argument.
            const auto index = ParseNumber<std::size_t>(pattern.substr(1, close - 1));
            // A brace that is not closed must end here: `close + 1` would wrap to 0 below, nothing
            // would be removed, and the loop would not end.
            if (close == std::string_view::npos || !index || *index >= arguments.size()) {
                return std::nullopt;
            }
            add(arguments[*index]);
            pattern.remove_prefix(close + 1);
        } else if (pattern.starts_with('}')) {
            return std::nullopt;
        } else {
            add(pattern.substr(0, 1));
            pattern.remove_prefix(1);
        }
    }
    return filled;
}

std::size_t PatternCut(std::string_view pattern, std::size_t longest) {
    std::size_t kept = 0;
    while (kept < pattern.size()) {
        const std::size_t next = kept + PieceLength(pattern.substr(kept));
        // Stops before the first piece that would not fit. Of "ab{0}" with a limit of 4, the
        // placeholder would end at 5, so 2 bytes are kept.
        if (next > longest) {
            break;
        }
        kept = next;
    }
    return kept;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    // Reads straight into a float, so "1e39" gives nothing rather than infinity.
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<int> ParseNearestInt(std::string_view text) {
    const std::optional<double> number = ParseUnbounded(text);
    // "12.5" fails this test. Infinity passes it, as it equals its own truncation, which leaves
    // numbers of any size to `TruncateToInt`.
    if (!number || std::trunc(*number) != *number) {
        return std::nullopt;
    }
    return TruncateToInt(*number);
}

std::optional<float> ParseNearestFloat(std::string_view text) {
    const std::optional<double> number = ParseUnbounded(text);
    if (!number) {
        return std::nullopt;
    }
    constexpr double largest = std::numeric_limits<float>::max();
    // Limited while still a double, because converting a double outside the float's range is
    // undefined.
    return static_cast<float>(Clamp(*number, -largest, largest));
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") {
        return std::nullopt;
    }
    return word == "true";
}

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at position 0 forever, so the loop is skipped and the text
    // stays one piece.
    while (!separator.empty()) {
        const std::size_t end = text.find(separator);
        if (end == std::string_view::npos) {
            break;
        }
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // What follows the last separator, even if empty: "a,,b" gives "a", "", "b", and an empty text
    // gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view space = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(space), text.size()));
    // For a text of nothing but space, the search gives `npos`, and adding 1 wraps it to 0, which
    // is an empty view.
    return text.substr(0, text.find_last_not_of(space) + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // The cuts are made before `to` goes in, so inserted text is not searched again: "aa" to "b"
    // turns "aaa" into "ba".
    return Join(Split(text, from), to);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

} // namespace engine::text
