/*
 * Turns a node to Euler angles or to face a point. The angle tween fixes its start and end in
 * Begin, then builds each rotation from them according to its mode. The look-at tween leaves the
 * blending to its base class and only works out the end value once it begins.
 */
#include "engine/tween/Reach.h"
#include "engine/tween/ValueTween.h"

namespace engine::tween {
namespace {

/// A turn that is given in Euler angles.
class AngleTween final : public Playback {
public:
    AngleTween(Ref<Node> node, reach::Pose pose, Vector3 angles, float duration, RotateMode mode)
        : Playback(node, duration), _pose(pose), _mode(mode), _to(angles) {}

private:
    void Begin() override {
        // A start value given through ShowStart must not be overwritten by the node's present
        // angles.
        if (!_hasStartValue) {
            _from = ToEuler(_pose.GetRotation(*Target()));
        }
        if (isRelative && _mode != RotateMode::OwnAxes) {
            // Makes the offset an absolute end. From 90 by 360 the end is 450, a full turn, which
            // the shortest way would reduce to none.
            _to += _from;
            _mode = RotateMode::Beyond360;
        }
    }

    float Distance() const override {
        if (_mode == RotateMode::Shortest) {
            return Angle(FromEuler(_from), FromEuler(_to));
        }
        // About the node's own axes, the angles are already the amount to turn, so the start is
        // not subtracted.
        return glm::length(_mode == RotateMode::OwnAxes ? _to : _to - _from);
    }

    void Show(float t, int increments) override {
        // Each increment adds a whole turn to the progress, so 1.5 is halfway through the second.
        _pose.SetRotation(*Target(), RotationAt(Eased(t) + static_cast<float>(increments)));
    }

    void ShowStart(Vector4 value) override {
        _from = Vector3(value);
        _hasStartValue = true;
        _pose.SetRotation(*Target(), FromEuler(_from));
    }

    Quaternion RotationAt(float progress) const {
        if (_mode == RotateMode::OwnAxes) {
            // Multiplying on the right applies the turn in the node's own axes. Angles of (0, 90,
            // 0) at half progress add 45 about its y.
            return FromEuler(_from) * FromEuler(_to * progress);
        }
        // The end comes straight from the given angles, without rounding from a blend.
        if (progress == 1) {
            return FromEuler(_to);
        }
        if (_mode == RotateMode::Shortest) {
            return Blending<Quaternion>::Between(FromEuler(_from), FromEuler(_to), progress);
        }
        return FromEuler(LerpUnclamped(_from, _to, progress));
    }

    reach::Pose _pose;
    RotateMode _mode;
    Vector3 _from;
    Vector3 _to;
    bool _hasStartValue = false;
};

/// Turns to face a point, as seen from where the node is when the turn begins.
class LookAtTween final : public ValueTween<Quaternion, reach::Rotation> {
public:
    LookAtTween(Ref<Node> node, Vector3 point, float duration)
        : ValueTween(node, {}, duration), _point(point) {}

private:
    void Begin() override {
        ValueTween::Begin();
        const Node& node = reach::AsNode(*Target());
        // A point at the node's own position gives no direction, so the node keeps its rotation.
        const bool isThere = Approximately(_point, node.Position());
        SetEndValue(isThere ? node.Rotation() : LookRotation(_point - node.Position()));
    }

    Vector3 _point;
};

} // namespace

Tween Rotate(Ref<Node> node, Vector3 angles, float duration, RotateMode mode) {
    return Tweens::Make<AngleTween>(node, reach::worldPose, angles, duration, mode);
}

Tween LocalRotate(Ref<Node> node, Vector3 angles, float duration, RotateMode mode) {
    return Tweens::Make<AngleTween>(node, reach::localPose, angles, duration, mode);
}

Tween LookAt(Ref<Node> node, Vector3 point, float duration) {
    return Tweens::Make<LookAtTween>(node, point, duration);
}

} // namespace engine::tween
