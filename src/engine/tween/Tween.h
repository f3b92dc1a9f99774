#pragma once

#include "engine/base/AnimationCurve.h"
#include "engine/base/Callback.h"
#include "engine/base/Color.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Node;
}

/// Values that change over time. Every tween has a target: it goes on while that is inactive, and
/// ends silently when it is gone. A tween first moves at the next update, so its settings can be
/// chained onto the call that makes it:
///
///     tween::Scale(node, 1, 0.35f).From(0.05f).SetEase(Ease::OutBack).OnComplete({this, &Pop});
namespace engine::tween {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

enum class LoopType { Restart, Yoyo, Incremental };
enum class RotateMode { Shortest, Beyond360 };
enum class PathType { Linear, CatmullRom };

inline constexpr int endless = -1;
inline constexpr float defaultOvershoot = 1.70158f;

float Evaluate(Ease ease, float t, float overshoot = defaultOvershoot);

/// A handle to a tween or a sequence. Once that has ended, every call on it is harmless.
class Tween {
public:
    /// The default is `OutQuad`; for a sequence, `Linear`.
    Tween SetEase(Ease ease, float overshoot = defaultOvershoot) const;
    Tween SetEase(const AnimationCurve& curve) const;

    /// The start value is read when the delay ends.
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;

    /// Runs on real time, and so goes on while the game is paused.
    Tween SetRealTime(bool realTime = true) const;

    /// The end value is an offset from the start.
    Tween SetRelative() const;

    /// The duration is a speed, in units a second.
    Tween SetSpeedBased() const;

    /// For a path: faces the point that lies this fraction of the path ahead.
    Tween SetLookAhead(float fraction) const;

    /// Starts from this value, which is applied at once. A number serves for all of a vector.
    Tween From(float value) const;
    Tween From(Vector2 value) const;
    Tween From(Vector3 value) const;
    Tween From(Color value) const;

    Tween OnStart(Callback<> callback) const;
    Tween OnUpdate(Callback<> callback) const;
    Tween OnLoop(Callback<> callback) const;
    Tween OnWaypoint(Callback<int> callback) const;
    Tween OnComplete(Callback<> callback) const;

    void Play() const;
    void Pause() const;

    /// Jumps to the end, and calls back.
    void Complete() const;

    /// Ends it where it is, without calling back.
    void Kill() const;

    /// Whether it has neither completed nor been killed.
    bool IsActive() const;
    bool IsPlaying() const;

private:
    friend class Tweens;

    std::uint32_t _index = 0;
    std::uint32_t _generation = 0;
};

/// Tweens, pauses and callbacks on one time line. It takes over the tweens that it is given.
class Sequence : public Tween {
public:
    Sequence Append(Tween tween) const;

    /// Starts together with the tween that was appended last.
    Sequence Join(Tween tween) const;
    Sequence Insert(float time, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback<> callback) const;
    Sequence InsertCallback(float time, Callback<> callback) const;
};

Sequence MakeSequence(Ref<Object> target);

/// A delayed call, whose target is the callback's owner. One of 0 s fires at the next update.
Tween After(float gameSeconds, Callback<> callback);
Tween AfterRealTime(float seconds, Callback<> callback);

/// Tweens any property of `target`, for `T` of float, Vector2, Vector3 or Color. Colours, fades,
/// fills and the like are built on this, in the folders of the things they change.
template <class T>
Tween Property(Ref<Object> target, std::function<T()> get, std::function<void(T)> set, T to,
               float duration);

/// Reports a number on its way from one value to another. The target is the callback's owner.
Tween Number(float from, float to, float duration, Callback<float> report);

Tween Move(Ref<Node> node, Vector3 to, float duration);
Tween LocalMove(Ref<Node> node, Vector3 to, float duration);
Tween MoveY(Ref<Node> node, float to, float duration);
Tween LocalMoveY(Ref<Node> node, float to, float duration);
Tween Scale(Ref<Node> node, Vector3 to, float duration);
Tween Scale(Ref<Node> node, float to, float duration);

Tween Rotate(Ref<Node> node, Vector3 angles, float duration, RotateMode mode = {});
Tween LocalRotate(Ref<Node> node, Vector3 angles, float duration, RotateMode mode = {});
Tween Rotate(Ref<Node> node, Quaternion to, float duration);
Tween LocalRotate(Ref<Node> node, Quaternion to, float duration);
Tween LookAt(Ref<Node> node, Vector3 point, float duration);

/// Springs out by `punch` and back, ending where it began. All three work on the local pose.
Tween PunchScale(Ref<Node> node, Vector3 punch, float duration, int vibrato = 10,
                 float elasticity = 1);
Tween PunchPosition(Ref<Node> node, Vector3 punch, float duration, int vibrato = 10,
                    float elasticity = 1);
Tween PunchRotation(Ref<Node> node, Vector3 punch, float duration, int vibrato = 10,
                    float elasticity = 1);

/// Trembles at random, less and less, ending where it began.
Tween ShakePosition(Ref<Node> node, Vector3 strength, float duration, int vibrato = 10);
Tween ShakeRotation(Ref<Node> node, Vector3 strength, float duration, int vibrato = 10);
Tween ShakeScale(Ref<Node> node, Vector3 strength, float duration, int vibrato = 10);

/// Hops to `to` in arcs `height` high. With a duration of 0 it still lands and calls back.
Tween Jump(Ref<Node> node, Vector3 to, float height, int jumps, float duration);
Tween LocalJump(Ref<Node> node, Vector3 to, float height, int jumps, float duration);

/// From where the node is, through `points`, at constant speed.
Tween Path(Ref<Node> node, std::vector<Vector3> points, float duration, PathType type = {});
Tween LocalPath(Ref<Node> node, std::vector<Vector3> points, float duration, PathType type = {});

bool IsTweening(Ref<Object> target);
void Complete(Ref<Object> target);
void Kill(Ref<Object> target);
void KillAll();

/// Reserves room. The service grows beyond it when it must.
void SetCapacity(int tweens, int sequences);

} // namespace engine::tween
