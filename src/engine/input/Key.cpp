/*
 * Turns the name of a key into its Key by finding the start of its group and counting on from
 * there. It relies on the order of the enumeration, so new keys must not break up a group.
 */
#include "engine/input/Key.h"

#include "engine/base/Text.h"

#include <array>

namespace engine {
namespace {

constexpr int functionKeyCount = 12;

/// In the order of the enumeration, from `Key::Space` on.
constexpr std::array<std::string_view, 13> keyWords{
    "SPACE", "RETURN", "ESCAPE", "BACKSPACE", "DELETE",  "TAB", "LEFT",
    "RIGHT", "UP",     "DOWN",   "SHIFT",     "CONTROL", "ALT"};

Key KeyAfter(Key first, std::ptrdiff_t steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

} // namespace

std::optional<Key> FindKey(std::string_view name) {
    const std::string upper = text::ToUpper(name);

    // "c" becomes "C", two steps after Key::A. A lone "F" ends here as a letter and never reaches
    // the function keys.
    if (upper.size() == 1 && upper[0] >= 'A' && upper[0] <= 'Z') {
        return KeyAfter(Key::A, upper[0] - 'A');
    }
    if (upper.size() == 1 && upper[0] >= '0' && upper[0] <= '9') {
        return KeyAfter(Key::Digit0, upper[0] - '0');
    }
    if (const auto word = std::ranges::find(keyWords, upper); word != keyWords.end()) {
        return KeyAfter(Key::Space, word - keyWords.begin());
    }

    // "F5" gives 5, four steps after F1; "F13" is out of range and finds nothing.
    const int number = upper.starts_with('F') ? text::ParseInt(upper.substr(1)).value_or(0) : 0;
    if (number >= 1 && number <= functionKeyCount) {
        return KeyAfter(Key::F1, number - 1);
    }
    return std::nullopt;
}

} // namespace engine
