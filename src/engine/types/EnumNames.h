#pragma once

#include "engine/base/Value.h"

#include <array>
#include <span>
#include <string_view>
#include <utility>

namespace engine {

struct Enumerator {
    int value = 0;
    std::string_view name; ///< Empty where the enumeration has no such value.
};

namespace detail {

inline constexpr int enumeratorLimit = 40;

/// The compiler spells a template argument out in the function's signature: "... = Axis::X]" for an
/// enumerator, and "... = (Axis)3]" for any other value.
template <auto value>
constexpr std::string_view EnumeratorName() {
    std::string_view text = __PRETTY_FUNCTION__;
    text = text.substr(0, text.find_first_of(";]", text.find("value = ")));
    text = text.substr(text.find_last_of(": )") + 1);
    return text.front() >= '0' && text.front() <= '9' ? std::string_view() : text;
}

template <class Enum, int... values>
constexpr auto ListEnumerators(std::integer_sequence<int, values...>) {
    return std::array{Enumerator{values, EnumeratorName<static_cast<Enum>(values)>()}...};
}

template <class Enum>
inline constexpr auto enumerators =
    ListEnumerators<Enum>(std::make_integer_sequence<int, enumeratorLimit>());

/// From a name, a number, or a list of names whose flags are joined.
int ReadEnumerator(const Value& value, std::span<const Enumerator> names);

} // namespace detail

/// The name of a value of an `enum class`, as in the source. Empty for a value that has none, and
/// for values from 40 up.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < detail::enumeratorLimit ? detail::enumerators<Enum>[index].name : "";
}

} // namespace engine
