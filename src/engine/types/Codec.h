#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Gradient.h"
#include "engine/types/EnumNames.h"
#include "engine/types/TypeInfo.h"

#include <concepts>
#include <type_traits>

namespace engine {

template <class T>
class Type;

/// How the values of a field's type are read, written and copied. There are codecs for:
///
/// - numbers, booleans, texts, vectors, rotations (Euler angles), rectangles, boxes, gradients,
///   colours (a palette name, "#RRGGBB", or either with an alpha: `[ink, 0.5]`) and raw `Value`s;
/// - every `enum class`, by name;
/// - any class with `static T FromValue(const Value&)` and `Value ToValue() const`;
/// - any record with a `Describe`;
/// - lists, tables, optionals and shared pointers of all these (ContainerCodecs.h);
/// - references and scene-wired events (ReferenceCodecs.h).
template <class T>
struct Codec;

template <class T>
concept Encodable = requires(const T& field) { Codec<T>::Write(field, Dialect::Content); };

template <class T>
concept Described = requires(Type<T>& type) { T::Describe(type); };

/// The part of a codec that all types without references share.
template <class T>
struct PlainCopy {
    static void Copy(const T& from, T& to, const CopyMap&) { to = from; }
};

template <class T, class... Choices>
concept OneOf = (std::same_as<T, Choices> || ...);

template <class T>
concept BuiltIn =
    OneOf<T, bool, int, std::int64_t, float, double, std::string, Vector2, Vector3, Vector4,
          Vector2Int, Vector3Int, Quaternion, Rect, Bounds, Color, Gradient, Value>;

template <BuiltIn T>
struct Codec<T> : PlainCopy<T> {
    static void Read(const Value& value, T& field, const ReadContext& context);
    static Value Write(const T& field, Dialect dialect);
};

template <class T>
    requires std::is_enum_v<T>
struct Codec<T> : PlainCopy<T> {
    static void Read(const Value& value, T& field, const ReadContext&) {
        field = static_cast<T>(detail::ReadEnumerator(value, detail::enumerators<T>));
    }

    static Value Write(T field, Dialect dialect) {
        const bool byName = dialect == Dialect::Content && !EnumName(field).empty();
        return byName ? Value(EnumName(field)) : Value(static_cast<int>(field));
    }
};

template <class T>
    requires requires(const Value& value) { T::FromValue(value); }
struct Codec<T> : PlainCopy<T> {
    static void Read(const Value& value, T& field, const ReadContext&) {
        field = T::FromValue(value);
    }

    static Value Write(const T& field, Dialect) { return field.ToValue(); }
};

template <Described T>
struct Codec<T> {
    static void Read(const Value& value, T& field, const ReadContext& context) {
        TypeOf<T>().Read(value, &field, context);
        if (context.dialect == Dialect::Content) {
            TypeOf<T>().CheckRequired(&field, value);
        }
    }

    static Value Write(const T& field, Dialect dialect) {
        return TypeOf<T>().Write(&field, dialect);
    }

    static void Copy(const T& from, T& to, const CopyMap& copies) {
        TypeOf<T>().Copy(&from, &to, copies);
    }
};

/// Reads a piece of content as a `T`, for code that walks a `Value` by hand.
template <class T>
T ReadAs(const Value& value) {
    T result{};
    Codec<T>::Read(value, result, {});
    return result;
}

/// The same for a member of a map, which may be missing.
template <class T>
T ReadAs(const Value& map, std::string_view key, T fallback) {
    const Value* member = map.Find(key);
    return member != nullptr ? ReadAs<T>(*member) : fallback;
}

} // namespace engine
