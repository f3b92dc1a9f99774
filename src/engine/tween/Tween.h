#pragma once

#include "engine/base/AnimationCurve.h"
#include "engine/base/Callback.h"
#include "engine/base/Color.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <span>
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

class Playback;

enum class LoopType { Restart, Yoyo, Incremental };
enum class PathType { Linear, CatmullRom };

enum class RotateMode {
    Shortest,  ///< The shortest way to the given angles. A relative turn is always made in full.
    Beyond360, ///< Angle by angle from the node's own, which read in [0, 360).
    OwnAxes,   ///< By the given angles, about the node's own axes.
};

inline constexpr int endless = -1;

/// A handle to a tween or a sequence. Once that has ended, every call on it is harmless.
class Tween {
public:
    Tween() = default;

    /// The default is `OutQuad`; for a sequence or a shake, `Linear`.
    Tween SetEase(Ease ease, float overshoot = defaultOvershoot) const;

    /// The curve is stretched over the duration. The last update still gives the end value.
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

    /// Starts from this value, which is applied at once. A number serves for all of a vector,
    /// and a rotation takes Euler angles. Paths, jumps, punches and shakes ignore it.
    Tween From(float value) const;
    Tween From(Vector2 value) const;
    Tween From(Vector3 value) const;
    Tween From(Color value) const;

    /// Each of these replaces the callback that was set before.
    Tween OnStart(Callback<> callback) const;
    Tween OnUpdate(Callback<> callback) const;
    Tween OnComplete(Callback<> callback) const;

    /// At the end of every loop, the last one included.
    Tween OnLoop(Callback<> callback) const;

    /// For a path: reports each of its `points`, by index, as it is reached.
    Tween OnWaypoint(Callback<int> callback) const;

    void Play() const;
    void Pause() const;

    /// Jumps to the end, and calls back. An endless tween ends with its current loop.
    void Complete() const;

    /// Ends it where it is, without calling back.
    void Kill() const;

    /// Whether it has neither completed nor been killed.
    bool IsActive() const;
    bool IsPlaying() const;

private:
    friend class Sequence;
    friend class Tweens;

    explicit Tween(Ref<Playback> playback) : _playback(playback) {}

    template <class Change>
    Tween With(Change change) const;

    Ref<Playback> _playback;
};

/// Tweens, pauses and callbacks on one time line. It takes over the tweens that it is given, with
/// the settings they have then: they follow its clock, and an endless one plays once. A loop of the
/// sequence rewinds them, and repeats their callbacks.
class Sequence : public Tween {
public:
    Sequence() = default;

    Sequence Append(Tween tween) const;

    /// Starts together with the tween that was appended last.
    Sequence Join(Tween tween) const;
    Sequence Insert(float time, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback<> callback) const;
    Sequence InsertCallback(float time, Callback<> callback) const;

private:
    friend Sequence MakeSequence(Ref<Object> target);

    explicit Sequence(Tween timeline) : Tween(timeline) {}

    template <class Place>
    Sequence Take(Tween tween, Place place) const;
    Tween CallOfSequence(Callback<> callback) const;
};

Sequence MakeSequence(Ref<Object> target);

/// A delayed call, whose target is the callback's owner. One of 0 s fires at the next update.
Tween After(float gameSeconds, Callback<> callback);
Tween AfterRealTime(float seconds, Callback<> callback);

/// Tweens any property of `target`, for `T` of float, Vector2, Vector3, Color or Quaternion.
/// Colours, fades, fills and the like are built on this, in the folders of the things they change.
template <class T>
Tween Property(Ref<Object> target, std::function<T()> get, std::function<void(T)> set, T to,
               float duration);

/// Reports a number on its way from one value to another. The target is the callback's owner.
Tween Number(float from, float to, float duration, Callback<float> report);

Tween Move(Ref<Node> node, Vector3 to, float duration);
Tween LocalMove(Ref<Node> node, Vector3 to, float duration);
Tween MoveY(Ref<Node> node, float to, float duration);
Tween LocalMoveX(Ref<Node> node, float to, float duration);
Tween LocalMoveY(Ref<Node> node, float to, float duration);
Tween LocalMoveZ(Ref<Node> node, float to, float duration);
Tween Scale(Ref<Node> node, Vector3 to, float duration);
Tween Scale(Ref<Node> node, float to, float duration);

Tween Rotate(Ref<Node> node, Vector3 angles, float duration, RotateMode mode = {});
Tween LocalRotate(Ref<Node> node, Vector3 angles, float duration, RotateMode mode = {});
Tween Rotate(Ref<Node> node, Quaternion to, float duration);
Tween LocalRotate(Ref<Node> node, Quaternion to, float duration);
Tween LookAt(Ref<Node> node, Vector3 point, float duration);

/// Springs out by `punch` and back, ending where it began. All work on the local pose.
/// `vibrato` is swings a second, and `elasticity` how far they go past the start, from 0 to 1.
Tween PunchScale(Ref<Node> node, float punch, float duration, int vibrato = 10,
                 float elasticity = 1);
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

/// The same for any vector of `target`. An axis whose strength is 0 stays still.
Tween Shake(Ref<Object> target, std::function<Vector3()> get, std::function<void(Vector3)> set,
            Vector3 strength, float duration, int vibrato = 10);

/// Hops to `to` in arcs `height` high. With a duration of 0 it still lands and calls back.
Tween Jump(Ref<Node> node, Vector3 to, float height, int jumps, float duration);
Tween LocalJump(Ref<Node> node, Vector3 to, float height, int jumps, float duration);

/// From where the node is, through `points`, at constant speed.
Tween Path(Ref<Node> node, std::span<const Vector3> points, float duration, PathType type = {});
Tween LocalPath(Ref<Node> node, std::span<const Vector3> points, float duration,
                PathType type = {});

/// These reach the tweens of exactly this target, also those within a sequence. A node and its
/// components are separate targets.
bool IsTweening(Ref<Object> target);
void Complete(Ref<Object> target);
void Kill(Ref<Object> target);
void KillAll();

/// Reserves room. The service grows beyond it when it must.
void SetCapacity(int tweens, int sequences);

} // namespace engine::tween
