#pragma once

#include "engine/base/Event.h"
#include "engine/base/Recycled.h"
#include "engine/tween/Tween.h"

#include <memory>

namespace engine::tween {

/// One running tween: its clock, loops and callbacks. A subclass says what it changes.
///
/// Any callback may end the tween or destroy its target, so each is followed by a look at
/// `IsLive`. The memory of an ended tween lasts until the service's next sweep.
class Playback : public Object, public Recycled {
public:
    /// What most tweens do without, kept apart so that the rest stays small.
    struct Extras : Recycled {
        AnimationCurve curve; ///< Replaces the ease when it has keys.
        Event<> onStart;
        Event<> onUpdate;
        Event<> onLoop;
        Event<int> onWaypoint;
        Event<> onComplete;
    };

    /// Times this close count as equal, so that fifty frames of 0.02 s do make a second.
    static constexpr double timeTolerance = 1e-5;

    Playback(Ref<Object> target, float duration);

    /// Whether it has not ended, and its target is still there.
    bool IsLive() const { return IsAlive() && _target; }

    /// Whether it has anything left to do; within a sequence, in the current round.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsInSequence() const { return _sequence != nullptr; }
    const Ref<Object>& Target() const { return _target; }

    void SetEase(Ease ease, float overshoot);
    void SetDelay(float seconds);
    void SetLoops(int count, LoopType type);
    void StartFrom(Vector4 value);
    Extras& EditExtras();

    /// Lets a frame pass, on whichever of the two clocks it follows.
    void Advance(float gameDelta, float realDelta) {
        if (isPaused || IsInSequence()) {
            return;
        }
        _time += isRealTime ? realDelta : gameDelta;
        if (_time >= -timeTolerance) {
            Seek(_time);
        }
    }

    void Complete();
    void End();

    bool isPaused = false;
    bool isRealTime = false;
    bool isRelative = false;
    bool isSpeedBased = false;

protected:
    /// Reads the start value. Runs once, when the delay ends.
    virtual void Begin() {}

    /// How far one loop goes, for a tween that is timed by speed. Called after `Begin`.
    virtual float Distance() const { return 0; }

    /// Puts the target where it is at the fraction `t` of a loop, before easing. `increments`
    /// counts the incremental loops that went before.
    virtual void Show(float t, int increments) = 0;

    /// Applies a start value, of which a subclass uses as many numbers as it needs.
    virtual void ShowStart(Vector4 /*value*/) {}

    /// Puts the target back where it began.
    virtual void ShowRewound() { Show(0, 0); }

    /// Another loop is about to run forwards.
    virtual void OnNewLoop() {}
    virtual void OnEnd() {}

    /// Exactly 0 and 1 at the ends, whatever the ease.
    float Eased(float t) const {
        return _extras ? EasedWithExtras(t) : Evaluate(_ease, t, _overshoot);
    }

    const Extras* FindExtras() const { return _extras.get(); }

private:
    /// A sequence keeps time for its members.
    friend class Timeline;

    /// An endless tween has this many loops, which take years.
    static constexpr int endlessLoops = std::numeric_limits<int>::max();

    /// Brings the target to `time`, counted from the end of the delay. A fault ends the tween.
    void Seek(double time);
    void Prepare();
    void Start();
    void CrossLoops(double time);
    void FinishLoop();
    void Finish();
    void Rewind();
    void ShowInLoop(float t);
    void Raise(Event<> Extras::* event) const;
    void Fail(const std::exception& error);

    bool IsEndless() const { return _loops == endlessLoops; }
    int LoopAt(double time) const;
    double LoopStart() const { return static_cast<double>(_loop) * _duration; }
    double Length() const { return static_cast<double>(_loops) * _duration; }
    float EasedWithExtras(float t) const;

    bool _isPrepared = false;
    bool _isStarted = false;
    bool _isFinished = false;
    bool _isCompleting = false;

    Ref<Object> _target;
    Playback* _sequence = nullptr; ///< Outlives this tween, since it ends its members.
    std::unique_ptr<Extras> _extras;

    double _time = 0; ///< Negative during the delay.
    float _duration;  ///< Of one loop.
    int _loop = 0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = Ease::OutQuad;
    float _overshoot = defaultOvershoot;
};

} // namespace engine::tween
