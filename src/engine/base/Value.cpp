/*
 * Holds a tree of data in one variant and reads it in two ways. The strict readers check the kind
 * with `Expect`, which ends in `Fail` and a `DataError` carrying the value's location; the lenient
 * ones test the kind first and give an empty optional. Both bring numbers into range with the same
 * helpers, so they agree on what a number becomes. The order of the variant's types must match
 * `Kind`, because the kind is the variant's index. A null value turns into a list or a map when
 * something is first added to it.
 */
#include "engine/base/Value.h"

#include "engine/base/Text.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

std::string Describe(const Value& value) {
    switch (value.GetKind()) {
    case Value::Kind::Null:
        return "nothing";
    case Value::Kind::List:
        return "a list";
    case Value::Kind::Map:
        return "a map";
    case Value::Kind::Text:
        // Quoted, so that a message tells the text "12" from the number 12.
        return fmt::format("\"{}\"", value.AsText());
    default:
        // Booleans and numbers come here, and `ToText` has a text for each of them.
        return value.ToText().value_or("");
    }
}

void Expect(bool holds, const Value& value, std::string_view expected) {
    // The description is built only on failure. Callers run this before `std::get`, which would
    // throw an exception without a location.
    if (!holds) {
        value.Fail(fmt::format("expected {}, found {}", expected, Describe(value)));
    }
}

/// The double nearest to the float's shortest text: 0.1f becomes 0.1, not 0.10000000149.
double WidenAsWritten(float value) {
    const std::optional<double> written = text::ParseDouble(text::Shortest(value));
    // Infinity and NaN do not parse, and a text that did not lead back to the same float would
    // change the value; both keep the plain conversion.
    return written && static_cast<float>(*written) == value ? *written : value;
}

std::int64_t SaturateToInt64(double value) {
    using Limits = std::numeric_limits<std::int64_t>;
    // NaN compares false with both limits and would reach the cast, where it is undefined.
    if (std::isnan(value)) {
        return 0;
    }
    // The largest integer, 2^63 - 1, has no exact double and rounds up to 2^63. That value no
    // longer fits, so the test must include equality.
    if (value >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    if (value <= static_cast<double>(Limits::min())) {
        return Limits::min();
    }
    return static_cast<std::int64_t>(value);
}

int NarrowToInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    // 3'000'000'000 becomes 2'147'483'647 instead of wrapping to a negative number.
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

float NarrowToFloat(double value) {
    constexpr double largest = std::numeric_limits<float>::max();
    // Infinity and NaN exist as floats and pass unchanged; a finite 1e39 becomes the largest
    // float.
    return static_cast<float>(std::isfinite(value) ? std::clamp(value, -largest, largest) : value);
}

} // namespace

Value::Value() = default;
Value::Value(bool value) : _data(value) {}
Value::Value(int value) : _data(std::int64_t{value}) {}
Value::Value(std::int64_t value) : _data(value) {}
Value::Value(float value) : _data(WidenAsWritten(value)) {}
Value::Value(double value) : _data(value) {}
Value::Value(std::string value) : _data(std::move(value)) {}
Value::Value(std::string_view value) : _data(std::string(value)) {}
Value::Value(const char* value) : _data(std::string(value)) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value::~Value() = default;

Value& Value::operator=(const Value& other) {
    // Copies in full before anything changes, so this value stays as it was if the copy throws,
    // and `other` may be a part of it.
    return *this = Value(other);
}

Value& Value::operator=(Value&& other) noexcept {
    // Taken out first, because `other` may be a part of this value.
    Value taken(std::move(other));
    _data = std::move(taken._data);
    _location = taken._location;
    return *this;
}

Value Value::List() {
    return List({});
}

Value Value::List(std::vector<Value> items) {
    Value list;
    list._data = std::move(items);
    return list;
}

Value Value::Map() {
    return Map({});
}

Value Value::Map(std::vector<Member> members) {
    Value map;
    map._data = std::move(members);
    return map;
}

bool Value::AsBool() const {
    Expect(IsBool(), *this, "true or false");
    return std::get<bool>(_data);
}

int Value::AsInt() const {
    return NarrowToInt(AsInt64());
}

std::int64_t Value::AsInt64() const {
    const auto* integer = std::get_if<std::int64_t>(&_data);
    // An integer is returned directly, because a double is exact only up to 2^53. Other kinds go
    // through `AsDouble`, which also does the failing.
    return integer != nullptr ? *integer : SaturateToInt64(AsDouble());
}

float Value::AsFloat() const {
    return NarrowToFloat(AsDouble());
}

double Value::AsDouble() const {
    Expect(IsNumber(), *this, "a number");
    const auto* integer = std::get_if<std::int64_t>(&_data);
    return integer != nullptr ? static_cast<double>(*integer) : std::get<double>(_data);
}

const std::string& Value::AsText() const {
    Expect(IsText(), *this, "a text");
    return std::get<std::string>(_data);
}

std::span<const Value> Value::Items() const {
    Expect(IsList(), *this, "a list");
    // The span points into this value, so adding items or assigning to the value can leave it
    // dangling.
    return std::get<std::vector<Value>>(_data);
}

std::span<const Value::Member> Value::Members() const {
    Expect(IsMap(), *this, "a map");
    return std::get<std::vector<Member>>(_data);
}

const Value& Value::At(std::string_view key) const {
    Expect(IsMap(), *this, "a map");
    const Value* member = Find(key);
    if (member == nullptr) {
        // Reported at the map's own location, as a missing member has none. `Fail` does not
        // return, so `member` is not null below.
        Fail(fmt::format("expected a member \"{}\"", key));
    }
    return *member;
}

std::optional<bool> Value::ToBool() const {
    if (IsBool()) {
        return AsBool();
    }
    // Numbers are not read as booleans: 1 gives nothing, and so does the text "1".
    return IsText() ? text::ParseBool(AsText()) : std::nullopt;
}

std::optional<int> Value::ToInt() const {
    const std::optional<std::int64_t> wide = ToInt64();
    return wide ? std::optional(NarrowToInt(*wide)) : std::nullopt;
}

std::optional<std::int64_t> Value::ToInt64() const {
    if (IsNumber()) {
        return AsInt64();
    }
    // Tried before the double so that long integers keep all their digits: "9007199254740993"
    // would lose its last one.
    if (const auto exact = IsText() ? text::ParseInt64(AsText()) : std::nullopt) {
        return exact;
    }
    const std::optional<double> real = ToDouble();
    // Fractions and large numbers in texts end here: "2.9" gives 2, and "1e30" the largest
    // integer.
    return real ? std::optional(SaturateToInt64(*real)) : std::nullopt;
}

std::optional<float> Value::ToFloat() const {
    const std::optional<double> wide = ToDouble();
    return wide ? std::optional(NarrowToFloat(*wide)) : std::nullopt;
}

std::optional<double> Value::ToDouble() const {
    if (IsNumber()) {
        return AsDouble();
    }
    return IsText() ? text::ParseDouble(AsText()) : std::nullopt;
}

std::optional<std::string> Value::ToText() const {
    switch (GetKind()) {
    case Kind::Bool:
        return std::get<bool>(_data) ? "true" : "false";
    case Kind::Integer:
        return fmt::to_string(std::get<std::int64_t>(_data));
    case Kind::Real:
        return text::Shortest(std::get<double>(_data));
    case Kind::Text:
        return std::get<std::string>(_data);
    default:
        return std::nullopt;
    }
}

const Value* Value::Find(std::string_view key) const {
    // Tested first because `Members` throws for other kinds, and this lookup must not.
    if (!IsMap()) {
        return nullptr;
    }
    const std::span<const Member> members = Members();
    // A linear search from the front, which is why the first of several equal keys wins.
    const auto found = std::ranges::find(members, key, &Member::key);
    return found != members.end() ? &found->value : nullptr;
}

const Value& Value::operator[](std::string_view key) const {
    // One null value shared by all failed lookups, so the returned reference stays valid. Looking
    // up a key in it gives it again, so `value["a"]["b"]` ends in null when "a" is missing.
    static const Value missing;
    const Value* member = Find(key);
    return member != nullptr ? *member : missing;
}

std::size_t Value::Size() const {
    if (IsList()) {
        return Items().size();
    }
    return IsMap() ? Members().size() : 0;
}

Value& Value::Append(Value item) {
    if (IsNull()) {
        _data = std::vector<Value>();
    }
    // Checked after the conversion, so null passes and any other kind that is not a list fails.
    Expect(IsList(), *this, "a list");
    std::get<std::vector<Value>>(_data).push_back(std::move(item));
    return *this;
}

Value& Value::Set(std::string_view key, Value value) {
    if (auto* members = std::get_if<std::vector<Member>>(&_data)) {
        const auto found = std::ranges::find(*members, key, &Member::key);
        if (found != members->end()) {
            // Only the value changes; the member keeps its place, and later duplicates stay.
            found->value = std::move(value);
            return *this;
        }
    }
    // Also reached when this is not a map: `AddMember` then converts a null or fails.
    return AddMember(std::string(key), std::move(value));
}

Value& Value::AddMember(std::string key, Value value) {
    if (IsNull()) {
        _data = std::vector<Member>();
    }
    Expect(IsMap(), *this, "a map");
    // No search for the key: after a duplicate is added, `Find` still gives the earlier member.
    std::get<std::vector<Member>>(_data).push_back({std::move(key), std::move(value)});
    return *this;
}

void Value::Fail(std::string_view message) const {
    if (_location.file.empty()) {
        throw DataError(std::string(message));
    }
    throw DataError(fmt::format("{}:{}: {}", _location.file, _location.line, message));
}

void Value::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Member& member : Members()) {
        if (std::ranges::find(keys, member.key) == keys.end()) {
            // Raised on the member's value, so the message points to the line of the unknown key's
            // value rather than to the start of the map.
            member.value.Fail(fmt::format("unknown key \"{}\"; expected one of: {}", member.key,
                                          fmt::join(keys, ", ")));
        }
    }
}

bool Value::operator==(const Value& other) const {
    // An integer and a real sit in different alternatives, which the variant holds unequal, so 1
    // and 1.0 are compared as doubles. Two integers go on to the exact comparison.
    if (IsNumber() && other.IsNumber() && GetKind() != other.GetKind()) {
        return AsDouble() == other.AsDouble();
    }
    // Lists and maps compare in order, so two maps with the same members in another order differ.
    return _data == other._data;
}

} // namespace engine
