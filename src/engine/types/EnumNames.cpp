/*
 * Turns an enumerator written as a number, a name or a list of these into its integer, with the
 * list's items joined by bitwise OR.
 */
#include "engine/types/EnumNames.h"

#include <fmt/format.h>

#include <string>

namespace engine::detail {

int ReadEnumerator(const Value& value, std::span<const Enumerator> names) {
    if (value.IsNumber()) {
        return value.AsInt();
    }

    if (value.IsList()) {
        int flags = 0;
        for (const Value& flag : value.Items()) {
            // Items 1 and 4 join to 5; an empty list gives 0.
            flags |= ReadEnumerator(flag, names);
        }
        return flags;
    }

    std::string known;
    for (const Enumerator& enumerator : names) {
        // Gaps in the numbering have no name to match or list.
        if (enumerator.name.empty()) {
            continue;
        }
        if (enumerator.name == value.AsText()) {
            return enumerator.value;
        }
        known += fmt::format(" {}", enumerator.name);
    }
    value.Fail(fmt::format("expected one of:{}; got '{}'", known, value.AsText()));
}

} // namespace engine::detail
