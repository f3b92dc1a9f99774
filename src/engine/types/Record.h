#pragma once

#include "engine/base/Json.h"
#include "engine/types/Type.h"

namespace engine {

/// A described record as compact JSON, with its fields in the order they were described.
template <Described T>
std::string ToJson(const T& record) {
    return WriteJson(Codec<T>::Write(record, Dialect::Record));
}

/// Members that are missing keep their defaults, and unknown ones are ignored. Throws `DataError`
/// for text that is not such a record.
template <Described T>
T FromJson(std::string_view text) {
    const Value document = ParseJson(text);
    if (!document.IsMap()) {
        document.Fail("expected a JSON object");
    }

    T record{};
    Codec<T>::Read(document, record, {.dialect = Dialect::Record});
    return record;
}

} // namespace engine
