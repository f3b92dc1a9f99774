/*
 * Splits a line into words and hands them out through a cursor that only moves forward. The `Try`
 * methods leave the cursor alone when the next word does not fit, while the `Take` methods throw.
 * Errors are raised before the cursor passes the bad word, so `Expected` can quote it. The words
 * are views into the caller's text.
 */
#include "engine/models/shapes/Words.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace engine {

namespace {

std::optional<float> WordAsNumber(std::string_view word) {
    float number = 0;
    const char* end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, number);
    // The whole word must be used up, so "3m" is no number. `from_chars` also reads "inf" and
    // "nan", which the last test turns away.
    if (error != std::errc() || stop != end || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

} // namespace

Words::Words(std::string_view line) {
    constexpr std::string_view blanks = " \n";
    for (std::size_t start = line.find_first_not_of(blanks); start != std::string_view::npos;) {
        const std::size_t end = line.find_first_of(blanks, start);
        // For the last word `end` is `npos`; `substr` cuts the huge length down to what is left,
        // and the next search then ends the loop.
        _words.push_back(line.substr(start, end - start));
        start = line.find_first_not_of(blanks, end);
    }
}

std::string_view Words::Peek() const {
    return AreUsedUp() ? std::string_view() : _words[_next];
}

std::string_view Words::Take() {
    if (AreUsedUp()) {
        Expected("a word");
    }
    return _words[_next++];
}

float Words::TakeNumber() {
    const std::optional<float> number = TryNumber();
    if (!number) {
        Expected("a number");
    }
    return *number;
}

Vector2 Words::TakeVector2() {
    // Braces evaluate their items from left to right, so x is read before y. Parentheses would not
    // promise that.
    return {TakeNumber(), TakeNumber()};
}

Vector3 Words::TakeVector3() {
    return {TakeNumber(), TakeNumber(), TakeNumber()};
}

int Words::TakeCount() {
    constexpr float largestCount = 500;

    // A missing or unreadable number becomes 0 and fails the range test below, as 2.5 fails the
    // test for whole numbers.
    const float count = WordAsNumber(Peek()).value_or(0);
    if (count < 1 || count > largestCount || count != std::floor(count)) {
        Expected(fmt::format("a count from 1 to {}", largestCount));
    }
    ++_next;
    return static_cast<int>(count);
}

std::optional<float> Words::TryNumber() {
    const std::optional<float> number = WordAsNumber(Peek());
    if (number) {
        ++_next;
    }
    return number;
}

std::optional<Vector2> Words::TryPoint() {
    const std::string_view word = Peek();
    const std::size_t comma = word.find(',');
    if (comma == std::string_view::npos) {
        return std::nullopt;
    }

    const std::optional<float> x = WordAsNumber(word.substr(0, comma));
    const std::optional<float> y = WordAsNumber(word.substr(comma + 1));
    // Once there is a comma the word must be a point. "3," and "1,2,3" throw, because the part
    // after the first comma is not one number.
    if (!x || !y) {
        Expected("a point");
    }
    ++_next;
    return Vector2(*x, *y);
}

void Words::Expected(std::string_view what) const {
    const std::string found = AreUsedUp() ? "the end of the line" : fmt::format("'{}'", Peek());
    throw std::invalid_argument(fmt::format("expected {}, found {}", what, found));
}

} // namespace engine
