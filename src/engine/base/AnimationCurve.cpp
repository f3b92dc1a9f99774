/*
 * Builds curves from keys and evaluates them as cubic pieces. FromValue reads a number, a name or
 * a list, and fills in slopes where a key gives none. The constructor puts the keys in order of
 * time, which Evaluate relies on for its binary search before Hermite blends the two keys around
 * the time asked for. The key list is immutable and shared between copies.
 */
#include "engine/base/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using CurveKey = AnimationCurve::Key;

constexpr std::size_t smoothKeySize = 2;
constexpr std::size_t slopedKeySize = 4;

float SlopeBetween(const CurveKey& from, const CurveKey& to) {
    // Keys at the same time have no slope between them; 0 avoids a division by zero.
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

/// The harmonic mean of the slopes on either side, which keeps the curve between its keys' values.
/// The first and last key point at their neighbours.
float SmoothSlope(std::span<const CurveKey> keys, std::size_t index) {
    const std::size_t last = keys.size() - 1;
    if (last == 0) {
        return 0;
    }
    if (index == 0 || index == last) {
        return index == 0 ? SlopeBetween(keys[0], keys[1])
                          : SlopeBetween(keys[last - 1], keys[last]);
    }
    const float before = SlopeBetween(keys[index - 1], keys[index]);
    const float after = SlopeBetween(keys[index], keys[index + 1]);
    // Slopes of 1 and 3 give 2 * 1 * 3 / 4 = 1.5. At a peak, a dip or beside a flat stretch the
    // product is not positive, and the curve levels out, which also keeps the divisor from being
    // 0.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

CurveKey ReadCurveKey(const Value& value) {
    if (!value.IsList() || (value.Size() != smoothKeySize && value.Size() != slopedKeySize)) {
        value.Fail("expected [time, value] or [time, value, inSlope, outSlope]");
    }
    const std::span<const Value> numbers = value.Items();
    CurveKey key{numbers[0].AsFloat(), numbers[1].AsFloat()};
    if (numbers.size() == slopedKeySize) {
        key.inSlope = numbers[2].AsFloat();
        key.outSlope = numbers[3].AsFloat();
    }
    return key;
}

std::vector<CurveKey> ReadCurveKeys(std::span<const Value> items) {
    std::vector<CurveKey> keys;
    for (const Value& item : items) {
        const CurveKey key = ReadCurveKey(item);
        if (!keys.empty() && key.time < keys.back().time) {
            item.Fail("expected keys by ascending time");
        }
        keys.push_back(key);
    }
    // Smooth slopes need the key after as well as the one before, so they wait until all keys are
    // read. They depend on times and values alone, so slopes already filled in do not affect later
    // ones.
    for (std::size_t index = 0; index < keys.size(); ++index) {
        if (items[index].Size() == smoothKeySize) {
            keys[index].inSlope = keys[index].outSlope = SmoothSlope(keys, index);
        }
    }
    return keys;
}

AnimationCurve ReadNamedCurve(const Value& name) {
    if (name == "linear") {
        return AnimationCurve::Linear(0, 0, 1, 1);
    }
    if (name == "easeIn") {
        // With these slopes the cubic reduces to t * t, so halfway it gives 0.25. The slopes of
        // easeOut mirror it, giving 0.75.
        return AnimationCurve({{0, 0, 0, 0}, {1, 1, 2, 2}});
    }
    if (name == "easeOut") {
        return AnimationCurve({{0, 0, 2, 2}, {1, 1, 0, 0}});
    }
    if (name == "easeInOut") {
        return AnimationCurve::EaseInOut(0, 0, 1, 1);
    }
    name.Fail("expected a curve: a number, linear, easeIn, easeOut, easeInOut or a list of keys");
}

/// The cubic through two keys with their slopes. An infinite slope makes a step.
float Hermite(const CurveKey& from, const CurveKey& to, float time) {
    // Put through the formula below, an infinite slope would give NaN where its factor is 0. The
    // earlier value holds right up to the next key's time.
    if (std::isinf(from.outSlope) || std::isinf(to.inSlope)) {
        return from.value;
    }
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;

    const float blend = t * t * (3 - 2 * t);
    // Vanishes at both keys, so slopes shape the way between them but never move the ends. Slopes
    // are per unit of time, hence the factor of `span` when this is added.
    const float bend = t * rest * (rest * from.outSlope - t * to.inSlope);
    return from.value + (to.value - from.value) * blend + span * bend;
}

} // namespace

AnimationCurve::AnimationCurve(std::vector<Key> keys) {
    if (!std::ranges::is_sorted(keys, {}, &Key::time)) {
        // Stable, so that keys at the same time keep their given order, which decides the value on
        // either side of a jump.
        std::ranges::stable_sort(keys, {}, &Key::time);
    }
    if (!keys.empty()) {
        _keys = std::make_shared<const std::vector<Key>>(std::move(keys));
    }
}

const std::vector<AnimationCurve::Key>& AnimationCurve::Keys() const {
    static const std::vector<Key> none;
    return _keys ? *_keys : none;
}

AnimationCurve AnimationCurve::Constant(float value) {
    return AnimationCurve(std::vector<Key>{{0, value}});
}

AnimationCurve AnimationCurve::Linear(float fromTime, float fromValue, float toTime,
                                      float toValue) {
    const float slope = SlopeBetween({fromTime, fromValue}, {toTime, toValue});
    return AnimationCurve({{fromTime, fromValue, slope, slope}, {toTime, toValue, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float fromTime, float fromValue, float toTime,
                                         float toValue) {
    // The slopes stay at 0, which leaves only the blend t * t * (3 - 2 * t).
    return AnimationCurve({Key{fromTime, fromValue}, Key{toTime, toValue}});
}

AnimationCurve AnimationCurve::FromValue(const Value& value) {
    if (value.IsNumber()) {
        return Constant(value.AsFloat());
    }
    return value.IsList() ? AnimationCurve(ReadCurveKeys(value.Items())) : ReadNamedCurve(value);
}

Value AnimationCurve::ToValue() const {
    Value list = Value::List();
    for (const Key& key : Keys()) {
        // All four numbers are written even for smooth keys, so reading the list back takes these
        // slopes as they are instead of working them out again.
        list.Append(Value::List({key.time, key.value, key.inSlope, key.outSlope}));
    }
    return list;
}

float AnimationCurve::Evaluate(float time) const {
    const std::vector<Key>& keys = Keys();
    if (keys.empty()) {
        return 0;
    }
    // Finds the first key strictly later than `time`. Of several keys at exactly `time` the last
    // one therefore counts, and the two keys given to Hermite are never at the same time, so its
    // span is not 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) {
        return keys.front().value;
    }
    if (next == keys.end()) {
        return keys.back().value;
    }
    return Hermite(*std::prev(next), *next, time);
}

} // namespace engine
