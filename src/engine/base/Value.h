#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// Text or data that is not what it should be. For content, the message starts "file:line: ".
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where a value was written. Values made in code or read from JSON have no file.
struct SourceLocation {
    std::string_view file; ///< Interned: valid for the whole process.
    int line = 0;
};

/// A JSON or YAML tree. Maps keep their members' order and duplicates; the first match wins.
class Value {
public:
    enum class Kind { Null, Bool, Integer, Real, Text, List, Map };
    struct Member;

    Value();
    Value(bool value);
    Value(int value);
    Value(std::int64_t value);
    Value(float value); ///< Prints as the shortest text that reads back as this float.
    Value(double value);
    Value(std::string value);
    Value(std::string_view value);
    Value(const char* value);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    static Value List();
    static Value List(std::vector<Value> items);
    static Value Map();
    static Value Map(std::vector<Member> members);

    Kind GetKind() const { return static_cast<Kind>(_data.index()); }
    bool IsNull() const { return GetKind() == Kind::Null; }
    bool IsBool() const { return GetKind() == Kind::Bool; }
    bool IsNumber() const { return GetKind() == Kind::Integer || GetKind() == Kind::Real; }
    bool IsText() const { return GetKind() == Kind::Text; }
    bool IsList() const { return GetKind() == Kind::List; }
    bool IsMap() const { return GetKind() == Kind::Map; }

    /// \name Strict reading
    /// Each throws a `DataError` that says what was expected when the value is of another kind.
    /// Numbers convert among themselves, dropping fractions and saturating when they narrow.
    /// @{
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsText() const;
    std::span<const Value> Items() const;
    std::span<const Member> Members() const;
    const Value& At(std::string_view key) const;
    /// @}

    /// \name Lenient reading
    /// These never throw, and also read numbers and booleans from texts ("12", "true").
    /// @{
    std::optional<bool> ToBool() const;
    std::optional<int> ToInt() const;
    std::optional<std::int64_t> ToInt64() const;
    std::optional<float> ToFloat() const;
    std::optional<double> ToDouble() const;
    std::optional<std::string> ToText() const; ///< Of a text, a number or a boolean.
    /// @}

    /// The first member of this name; null when there is none, or this is not a map.
    const Value* Find(std::string_view key) const;

    /// Like `Find`, but gives a null value for a missing member, so that lookups can be chained.
    const Value& operator[](std::string_view key) const;

    /// The number of items or members; 0 for anything else.
    std::size_t Size() const;

    /// Adds an item. A null value becomes a list first. These three return this value, to chain.
    Value& Append(Value item);

    /// Replaces the first member of this name, or adds one. A null value becomes a map first.
    Value& Set(std::string_view key, Value value);

    /// Adds a member even when the name is taken.
    Value& AddMember(std::string key, Value value);

    const SourceLocation& Location() const { return _location; }
    void SetLocation(SourceLocation location) { _location = location; }

    /// Throws a `DataError` that puts this value's file and line before `message`.
    [[noreturn]] void Fail(std::string_view message) const;

    /// Fails on a member that has none of the given names.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// Compares contents, not locations.
    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, std::vector<Value>,
                 std::vector<Member>>
        _data;
    SourceLocation _location;
};

struct Value::Member {
    std::string key;
    Value value;

    bool operator==(const Member&) const = default;
};

} // namespace engine
