/*
 * Moves one property of a target between two values. `Begin` settles the end points, then `Show`
 * blends between them and writes the result through `Access`. `ShowStart` stores a start value and
 * shows it at once; when it has run before `Begin`, that value is used and the property is not
 * read. `Blending` supplies the arithmetic, with its own version for rotations.
 */
#pragma once

#include "engine/tween/Tweens.h"

#include <type_traits>

namespace engine::tween {

/// The arithmetic that a tween needs of the values it blends.
template <class T>
struct Blending {
    static T Between(const T& from, const T& to, float t) { return LerpUnclamped(from, to, t); }
    static T Offset(const T& from, const T& offset) { return from + offset; }

    static float Distance(const T& from, const T& to) {
        if constexpr (std::is_same_v<T, Color>) {
            return glm::distance(from.ToVector(), to.ToVector());
        } else {
            return glm::distance(from, to);
        }
    }

    static T FromNumbers(Vector4 numbers) {
        if constexpr (std::is_same_v<T, Color>) {
            return {numbers.r, numbers.g, numbers.b, numbers.a};
        } else if constexpr (std::is_same_v<T, float>) {
            return numbers.x;
        } else {
            return T(numbers);
        }
    }
};

template <>
struct Blending<Quaternion> {
    static Quaternion Between(Quaternion from, Quaternion to, float t) {
        return Normalized(glm::slerp(from, to, t));
    }

    // Rotations add up by multiplication; in this order the offset turns about the axes of the
    // start rotation.
    static Quaternion Offset(Quaternion from, Quaternion offset) { return from * offset; }
    static float Distance(Quaternion from, Quaternion to) { return Angle(from, to); }
    static Quaternion FromNumbers(Vector4 angles) { return FromEuler(Vector3(angles)); }
};

/// Takes one property from its start value to another. `Access` reaches the property, through
/// `Get(target)` and `Set(target, value)`.
template <class T, class Access>
class ValueTween : public Playback {
public:
    ValueTween(Ref<Object> target, T to, float duration, Access access = {})
        : Playback(target, duration), _to(to), _access(std::move(access)) {}

protected:
    void Begin() override {
        if (!_hasStartValue) {
            _from = _access.Get(*Target());
        }
        // `_to` holds an offset until here, as the end depends on the start: from 2 with offset 3,
        // it becomes 5.
        if (isRelative) {
            _to = Blending<T>::Offset(_from, _to);
        }
    }

    void SetEndValue(T to) { _to = to; }

private:
    float Distance() const override { return Blending<T>::Distance(_from, _to); }

    void Show(float t, int increments) override {
        // Whole increments carry the blend past the end: from 0 to 10, eased 0.5 with 2 increments
        // is 2.5, which shows 25. At exactly 1 `_to` itself is written, so rounding cannot miss
        // it.
        const float progress = Eased(t) + static_cast<float>(increments);
        _access.Set(*Target(), progress == 1 ? _to : Blending<T>::Between(_from, _to, progress));
    }

    void ShowStart(Vector4 value) override {
        _from = Blending<T>::FromNumbers(value);
        _hasStartValue = true;
        _access.Set(*Target(), _from);
    }

    T _from{};
    T _to;
    bool _hasStartValue = false;
    [[no_unique_address]] Access _access;
};

} // namespace engine::tween
