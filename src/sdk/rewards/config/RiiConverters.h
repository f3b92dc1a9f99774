#pragma once

#include "sdk/Prelude.h"

namespace sdk {

/// "#RGB" to "#RRGGBBAA". Anything else is no colour, and no error.
struct RCRiiColorJsonConverter {
    static std::optional<Color> Read(const Value& token);
    static Value Write(Color color);
};

/// An object whose "x" and "y" are 0 when missing. Anything else but null throws `DataError`.
struct RCRiiVector2JsonConverter {
    static std::optional<Vector2> Read(const Value& token);
    static Value Write(Vector2 vector);
};

/// An optional field that is read and written through a converter.
template <class T, class Converter>
struct ConvertedField : std::optional<T> {
    using std::optional<T>::optional;

    static ConvertedField FromValue(const Value& token) {
        const std::optional<T> read = Converter::Read(token);
        return read ? ConvertedField(*read) : ConvertedField();
    }

    Value ToValue() const { return *this ? Converter::Write(**this) : Value(); }
};

using RiiColor = ConvertedField<Color, RCRiiColorJsonConverter>;
using RiiVector = ConvertedField<Vector2, RCRiiVector2JsonConverter>;

} // namespace sdk
