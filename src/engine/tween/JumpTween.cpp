/*
 * Moves a node along a straight line with hops added on the up axis. Begin fixes the two ends, and
 * Show works out the position from progress alone. Jump and LocalJump differ only in the pose they
 * pass.
 */
#include "engine/tween/Reach.h"
#include "engine/tween/Tweens.h"

namespace engine::tween {
namespace {

/// A straight move with parabolic hops on top.
class JumpTween final : public Playback {
public:
    JumpTween(Ref<Node> node, reach::Pose pose, Vector3 to, float height, int jumps, float duration)
        : Playback(node, duration),
          _pose(pose),
          _to(to),
          _height(height),
          _jumps(static_cast<float>(std::max(jumps, 1))) {}

private:
    void Begin() override {
        _from = _pose.GetPosition(*Target());
        // Playback prepares a tween once, so the start is not added again after a rewind.
        if (isRelative) {
            _to += _from;
        }
    }

    float Distance() const override { return glm::distance(_from, _to); }

    void Show(float t, int increments) override {
        const float progress = Eased(t) + static_cast<float>(increments);
        // With two jumps, progress 0.25 gives a hop of 0.5, and 4 * 0.5 * 0.5 lifts by the full
        // height.
        const float hop = Repeat(progress * _jumps, 1);
        const float lift = 4 * hop * (1 - hop) * _height;

        // Incremental loops take progress past 1, hence the unclamped lerp; at exactly 1 `_to` is
        // used without rounding.
        const Vector3 ground = progress == 1 ? _to : LerpUnclamped(_from, _to, progress);
        _pose.SetPosition(*Target(), ground + axis::up * lift);
    }

    reach::Pose _pose;
    Vector3 _from;
    Vector3 _to;
    float _height;
    float _jumps;
};

} // namespace

Tween Jump(Ref<Node> node, Vector3 to, float height, int jumps, float duration) {
    return Tweens::Make<JumpTween>(node, reach::worldPose, to, height, jumps, duration);
}

Tween LocalJump(Ref<Node> node, Vector3 to, float height, int jumps, float duration) {
    return Tweens::Make<JumpTween>(node, reach::localPose, to, height, jumps, duration);
}

} // namespace engine::tween
