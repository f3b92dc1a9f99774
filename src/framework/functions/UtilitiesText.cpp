/*
 * Turns numbers, money and identifiers into text, and number lists back from it.
 * GetFormatedMoneysText leaves the choice of unit to GetFormatedMoneys, and AddSpacesToSentence
 * asks StartsWord about each character.
 */
#include "engine/base/Text.h"
#include "framework/functions/Utilities.h"

#include <fmt/format.h>

namespace Nerith::Core::Utilities {

namespace {

constexpr int largestPlainAmount = 10000;
constexpr float thousand = 1000;

bool IsCapital(char32_t character) {
    const std::string written = text::EncodeUtf8({&character, 1});
    // Digits, spaces and signs have no lower case, so they do not count as capitals.
    return text::ToLower(written) != written;
}

bool StartsWord(std::u32string_view sentence, std::size_t index, bool preserveAcronyms) {
    if (index == 0 || !IsCapital(sentence[index])) {
        return false;
    }
    if (!IsCapital(sentence[index - 1])) {
        return sentence[index - 1] != U' ';
    }
    // Inside a run of capitals, the last one starts a word if a non-capital follows: "HTTPServer"
    // becomes "HTTP Server" with `preserveAcronyms` and stays whole without it.
    return preserveAcronyms && index + 1 < sentence.size() && !IsCapital(sentence[index + 1]);
}

} // namespace

std::optional<std::vector<int>> ImportNumbersFromString(std::string_view data) {
    if (data.empty()) {
        return std::nullopt;
    }

    std::vector<int> numbers;
    for (const std::string& piece : text::Split(data, ',')) {
        const std::optional<int> number = text::ParseInt(piece);
        if (!number) {
            throw DataError(fmt::format("'{}' is not a whole number", piece));
        }
        numbers.push_back(*number);
    }
    return numbers;
}

std::string ExportNumbersToString(std::span<const int> numbers) {
    // An empty list gives an empty text, which ImportNumbersFromString reads as nothing, not as an
    // empty list.
    return fmt::format("{}", fmt::join(numbers, ","));
}

FormatedMoneys GetFormatedMoneys(int money) {
    const auto amount = static_cast<float>(money);
    // Negative amounts stay plain too, whatever their size.
    if (money <= largestPlainAmount) {
        return {amount, ""};
    }

    const float thousands = amount / thousand;
    // Exactly 1000000 is still 1000 "K"; 2500000 gives 2500 thousands and so 2.5 "M".
    if (thousands > thousand) {
        return {thousands / thousand, "M"};
    }
    return {thousands, "K"};
}

std::string GetFormatedMoneysText(int money, int format) {
    const auto [value, suffix] = GetFormatedMoneys(money);
    if (suffix.empty()) {
        // The whole number is printed because std::to_string would give the float six decimals.
        return std::to_string(money);
    }
    return text::Fixed(value, format).append(suffix);
}

std::string_view ReturnIntegerSuffix(int number) {
    switch (number) {
    case 1:
        return "ST";
    case 2:
        return "ND";
    case 3:
        return "RD";
    default:
        return "TH";
    }
}

std::string AddSpacesToSentence(std::string_view text, bool preserveAcronyms) {
    std::string spaced;
    if (text::Trim(text).empty()) {
        return spaced;
    }

    // Works on whole characters, since one letter may take several bytes in UTF-8.
    const std::u32string sentence = text::DecodeUtf8(text);
    for (std::size_t index = 0; index < sentence.size(); ++index) {
        if (StartsWord(sentence, index, preserveAcronyms)) {
            spaced += ' ';
        }
        text::AppendUtf8(spaced, sentence[index]);
    }
    return spaced;
}

} // namespace Nerith::Core::Utilities
