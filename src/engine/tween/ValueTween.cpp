/*
 * Makes the tweens that blend one value into another. Each function picks an access, which knows
 * how to read and write the value, and pairs it with an end value in a ValueTween owned by the
 * service. Node properties use ready-made accesses, Property wraps a pair of functions, and Number
 * has an access that stores nothing on its target.
 */
#include "engine/tween/ValueTween.h"

#include "engine/tween/Reach.h"

namespace engine::tween {
namespace {

// `Access` comes first so that callers can name it alone, while `T` follows from the type of `to`.
// With an access passed as an argument, both are deduced.
template <class Access, class T>
Tween MakeValueTween(Ref<Object> target, T to, float duration, Access access = {}) {
    return Tweens::Make<ValueTween<T, Access>>(target, to, duration, std::move(access));
}

/// A number that is stored nowhere, only reported.
struct ReportedNumber {
    float from = 0;
    Callback<float> report;

    // Reading gives the fixed `from`, whatever was reported before, so the target needs no such
    // property.
    float Get(Object& /*target*/) const { return from; }
    void Set(Object& /*target*/, float value) const { report(value); }
};

} // namespace

template <class T>
Tween Property(Ref<Object> target, std::function<T()> get, std::function<void(T)> set, T to,
               float duration) {
    // The functions are moved into the access, which lives in the tween, so they last as long as
    // it does.
    return MakeValueTween(target, to, duration,
                          reach::Functions<T>{std::move(get), std::move(set)});
}

// The template's body is in this source file, so other files can use only the types instantiated
// here. A further type needs a line of its own.
template Tween Property(Ref<Object>, std::function<float()>, std::function<void(float)>, float,
                        float);
template Tween Property(Ref<Object>, std::function<Vector2()>, std::function<void(Vector2)>,
                        Vector2, float);
template Tween Property(Ref<Object>, std::function<Vector3()>, std::function<void(Vector3)>,
                        Vector3, float);
template Tween Property(Ref<Object>, std::function<Color()>, std::function<void(Color)>, Color,
                        float);
template Tween Property(Ref<Object>, std::function<Quaternion()>, std::function<void(Quaternion)>,
                        Quaternion, float);

Tween Number(float from, float to, float duration, Callback<float> report) {
    // Must come before the next statement, which moves `report` away.
    const Ref<Object> target = Tweens::TargetFor(report);
    return MakeValueTween(target, to, duration, ReportedNumber{from, std::move(report)});
}

Tween Move(Ref<Node> node, Vector3 to, float duration) {
    return MakeValueTween<reach::Position>(node, to, duration);
}

Tween LocalMove(Ref<Node> node, Vector3 to, float duration) {
    return MakeValueTween<reach::LocalPosition>(node, to, duration);
}

Tween MoveY(Ref<Node> node, float to, float duration) {
    // Axes count from 0 for x, so 1 is y.
    return MakeValueTween<reach::Axis<reach::Position, 1>>(node, to, duration);
}

Tween LocalMoveX(Ref<Node> node, float to, float duration) {
    return MakeValueTween<reach::Axis<reach::LocalPosition, 0>>(node, to, duration);
}

Tween LocalMoveY(Ref<Node> node, float to, float duration) {
    return MakeValueTween<reach::Axis<reach::LocalPosition, 1>>(node, to, duration);
}

Tween LocalMoveZ(Ref<Node> node, float to, float duration) {
    return MakeValueTween<reach::Axis<reach::LocalPosition, 2>>(node, to, duration);
}

Tween Scale(Ref<Node> node, Vector3 to, float duration) {
    return MakeValueTween<reach::Scale>(node, to, duration);
}

Tween Scale(Ref<Node> node, float to, float duration) {
    // One number serves for all three axes, so the node scales evenly to `to`.
    return Scale(node, Vector3(to), duration);
}

Tween Rotate(Ref<Node> node, Quaternion to, float duration) {
    // A quaternion can't tell a full turn from none, so there is no RotateMode here, unlike in the
    // overload that takes angles.
    return MakeValueTween<reach::Rotation>(node, to, duration);
}

Tween LocalRotate(Ref<Node> node, Quaternion to, float duration) {
    return MakeValueTween<reach::LocalRotation>(node, to, duration);
}

} // namespace engine::tween
