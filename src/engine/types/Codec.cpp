/*
 * Converts the built-in types to and from `Value`. `Read` and `Write` pick a `Decode` or `Encode`
 * overload by the field's type, and the compound types pass their parts on to the overloads for
 * vectors, colours and numbers. The dialect decides the shape of what is written: content gets
 * lists, Euler angles and hex colours, while other dialects get vectors, rotations and colours as
 * maps of components. `Decode` tells the forms apart by looking at the value.
 */
#include "engine/types/Codec.h"

#include "engine/types/Palette.h"

#include <fmt/format.h>

#include <array>

namespace engine {
namespace {

constexpr std::array<std::string_view, 4> axisKeys{"x", "y", "z", "w"};
constexpr std::array<std::string_view, 4> channelKeys{"r", "g", "b", "a"};

void Decode(const Value& value, bool& field) {
    field = value.AsBool();
}

void Decode(const Value& value, int& field) {
    field = value.AsInt();
}

void Decode(const Value& value, std::int64_t& field) {
    field = value.AsInt64();
}

void Decode(const Value& value, float& field) {
    field = value.AsFloat();
}

void Decode(const Value& value, double& field) {
    field = value.AsDouble();
}

void Decode(const Value& value, std::string& field) {
    // In YAML a label's `text: 15` is a number, but is meant as written.
    const bool isPlainScalar = value.IsNumber() || value.IsBool();
    field = isPlainScalar ? value.ToText().value_or("") : value.AsText();
}

void Decode(const Value& value, Value& field) {
    field = value;
}

/// From a list, from a map by `keys`, or from one number for all.
template <int length, class T>
void Decode(const Value& value, glm::vec<length, T>& field,
            std::span<const std::string_view> keys = axisKeys) {
    // Only a list must have the exact length. A single number fills the whole vector, so 2 gives
    // (2, 2, 2), and a map may leave out keys, whose components keep the value already in the
    // field.
    if (value.IsList() && value.Size() != length) {
        value.Fail(fmt::format("expected {} numbers", length));
    }
    for (int index = 0; index < length; ++index) {
        if (value.IsList()) {
            Decode(value.Items()[index], field[index]);
        } else if (!value.IsMap()) {
            Decode(value, field[index]);
        } else if (const Value* member = value.Find(keys[index])) {
            Decode(*member, field[index]);
        }
    }
}

void Decode(const Value& value, Quaternion& field) {
    // A map holds the raw components and anything else holds Euler angles. The parts start from
    // the current rotation, so missing keys keep theirs; the constructor takes w first.
    if (value.IsMap()) {
        Vector4 parts{field.x, field.y, field.z, field.w};
        Decode(value, parts);
        field = Quaternion(parts.w, parts.x, parts.y, parts.z);
    } else {
        field = FromEuler(ReadAs<Vector3>(value));
    }
}

void Decode(const Value& value, Rect& field) {
    // Position then size, so [1, 2, 3, 4] lies at (1, 2) and measures 3 by 4.
    const auto parts = ReadAs<Vector4>(value);
    field = {{parts.x, parts.y}, {parts.z, parts.w}};
}

void Decode(const Value& value, Bounds& field) {
    value.AllowOnly({"center", "size"});
    field = {ReadAs(value, "center", field.center), ReadAs(value, "size", field.size)};
}

Color DecodeColorName(const Value& value) {
    const std::string& name = value.AsText();
    const std::optional<Color> color =
        name.starts_with('#') ? Color::FromHex(name) : FindPaletteColor(name);
    // `Fail` does not return, which the dereference below relies on.
    if (!color) {
        value.Fail(fmt::format("expected a palette colour or \"#RRGGBB\"; got '{}'", name));
    }
    return *color;
}

void Decode(const Value& value, Color& field) {
    // A pair is a named colour with an alpha, as in `[ink, 0.5]`. It has to be tested first, since
    // the next branch takes a list as four channels.
    if (value.IsList() && value.Size() == 2) {
        field = DecodeColorName(value.Items()[0]).WithAlpha(value.Items()[1].AsFloat());
    } else if (value.IsList() || value.IsMap()) {
        Vector4 parts = field.ToVector();
        Decode(value, parts, channelKeys);
        field = {parts.x, parts.y, parts.z, parts.w};
    } else {
        field = DecodeColorName(value);
    }
}

void Decode(const Value& value, Gradient& field) {
    field.keys.clear();
    // The first item decides: `[[0, ink], [1, red]]` is two keys, while `[ink, 0.5]` is a single
    // colour, stored as one key at time 0. An empty list gives no keys.
    const bool isListOfKeys = value.IsList() && (value.Size() == 0 || value.Items()[0].IsList());
    if (!isListOfKeys) {
        field.keys.push_back({0, ReadAs<Color>(value)});
        return;
    }

    for (const Value& key : value.Items()) {
        if (key.Items().size() != 2) {
            key.Fail("expected [time, colour]");
        }
        field.keys.push_back({key.Items()[0].AsFloat(), ReadAs<Color>(key.Items()[1])});
    }
}

Value Encode(const auto& scalar, Dialect) {
    return scalar;
}

template <int length, class T>
Value Encode(const glm::vec<length, T>& field, Dialect dialect,
             std::span<const std::string_view> keys = axisKeys) {
    Value result;
    for (int index = 0; index < length; ++index) {
        if (dialect == Dialect::Content) {
            result.Append(field[index]);
        } else {
            result.Set(keys[index], field[index]);
        }
    }
    return result;
}

Value Encode(const Quaternion& field, Dialect dialect) {
    // The map form of the four components is what lets `Decode` tell them from angles.
    return dialect == Dialect::Content
               ? Encode(ToEuler(field), dialect)
               : Encode(Vector4(field.x, field.y, field.z, field.w), dialect);
}

Value Encode(const Rect& field, Dialect) {
    // Rectangles are a flat list of four numbers whatever the dialect.
    return Encode(Vector4(field.position, field.size), Dialect::Content);
}

Value Encode(const Bounds& field, Dialect dialect) {
    return Value::Map(
        {{"center", Encode(field.center, dialect)}, {"size", Encode(field.size, dialect)}});
}

Value Encode(const Color& field, Dialect dialect) {
    return dialect == Dialect::Content ? Value(field.ToHex())
                                       : Encode(field.ToVector(), dialect, channelKeys);
}

Value Encode(const Gradient& field, Dialect dialect) {
    Value keys = Value::List();
    for (const Gradient::Key& key : field.keys) {
        keys.Append(Value::List({key.time, Encode(key.color, dialect)}));
    }
    return keys;
}

} // namespace

template <BuiltIn T>
void Codec<T>::Read(const Value& value, T& field, const ReadContext& context) {
    // In a record, null leaves the field as it is. A raw `Value` is the exception, because null is
    // a value it can hold itself.
    const bool keepsDefault = value.IsNull() && context.dialect == Dialect::Record;
    if (!keepsDefault || std::is_same_v<T, Value>) {
        Decode(value, field);
    }
}

template <BuiltIn T>
Value Codec<T>::Write(const T& field, Dialect dialect) {
    return Encode(field, dialect);
}

// The templates above are defined only in this file, so a type added to `BuiltIn` needs a line
// here too, or its users fail to link.
template struct Codec<bool>;
template struct Codec<int>;
template struct Codec<std::int64_t>;
template struct Codec<float>;
template struct Codec<double>;
template struct Codec<std::string>;
template struct Codec<Vector2>;
template struct Codec<Vector3>;
template struct Codec<Vector4>;
template struct Codec<Vector2Int>;
template struct Codec<Vector3Int>;
template struct Codec<Quaternion>;
template struct Codec<Rect>;
template struct Codec<Bounds>;
template struct Codec<Color>;
template struct Codec<Gradient>;
template struct Codec<Value>;

} // namespace engine
