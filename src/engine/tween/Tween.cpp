/*
 * Passes the calls on a handle to the playback behind it, and builds sequences and delayed calls.
 * Settings go through With, which drops them when the playback is gone or has ended, and returns
 * the handle for chaining. A sequence hands its tweens to a Timeline, which decides whether to
 * take them. Callbacks in a sequence and delayed calls are both countdowns that show nothing and
 * act through their completion.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/PathTween.h"
#include "engine/tween/Timeline.h"
#include "engine/tween/Tweens.h"

namespace engine::tween {
namespace {

/// A tween that changes nothing, and is there for its callback.
class Countdown final : public Playback {
public:
    using Playback::Playback;

private:
    void Show(float /*t*/, int /*increments*/) override {}
};

template <class... Args>
void ReplaceListener(Event<Args...>& event, Callback<Args...> callback) {
    // An event can hold several listeners, so the old one is cleared first. Without this, setting
    // a callback twice would call both.
    event.Clear();
    event.Add(std::move(callback));
}

} // namespace

template <class Change>
Tween Tween::With(Change change) const {
    // Covers both an empty handle and a playback that still exists but has ended. `change` runs at
    // most once, which is why the callers below can move their callbacks into it.
    if (Playback* playback = _playback.Get(); playback != nullptr && playback->IsLive()) {
        change(*playback);
    }
    return *this;
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
    return With([&](Playback& playback) { playback.SetEase(ease, overshoot); });
}

Tween Tween::SetEase(const AnimationCurve& curve) const {
    return With([&](Playback& playback) { playback.EditExtras().curve = curve; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](Playback& playback) { playback.SetDelay(seconds); });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return With([&](Playback& playback) { playback.SetLoops(count, type); });
}

Tween Tween::SetRealTime(bool realTime) const {
    return With([&](Playback& playback) { playback.isRealTime = realTime; });
}

Tween Tween::SetRelative() const {
    return With([](Playback& playback) { playback.isRelative = true; });
}

Tween Tween::SetSpeedBased() const {
    return With([](Playback& playback) { playback.isSpeedBased = true; });
}

Tween Tween::SetLookAhead(float fraction) const {
    // The cast finds nothing for any other kind of tween, so the setting is then ignored.
    if (const Ref<PathTween> path = _playback.As<PathTween>()) {
        path->SetLookAhead(fraction);
    }
    return *this;
}

Tween Tween::From(float value) const {
    // Fills all four components, so one number can start a float, a vector or a colour.
    return With([&](Playback& playback) { playback.StartFrom(Vector4(value)); });
}

Tween Tween::From(Vector2 value) const {
    // Goes on as a vector with z at 0, so a Vector2 and a Vector3 start share one path.
    return From(Vector3(value, 0));
}

Tween Tween::From(Vector3 value) const {
    return With([&](Playback& playback) { playback.StartFrom(Vector4(value, 1)); });
}

Tween Tween::From(Color value) const {
    return With([&](Playback& playback) { playback.StartFrom(value.ToVector()); });
}

Tween Tween::OnStart(Callback<> callback) const {
    return With([&](Playback& playback) {
        ReplaceListener(playback.EditExtras().onStart, std::move(callback));
    });
}

Tween Tween::OnUpdate(Callback<> callback) const {
    return With([&](Playback& playback) {
        ReplaceListener(playback.EditExtras().onUpdate, std::move(callback));
    });
}

Tween Tween::OnLoop(Callback<> callback) const {
    return With([&](Playback& playback) {
        ReplaceListener(playback.EditExtras().onLoop, std::move(callback));
    });
}

Tween Tween::OnWaypoint(Callback<int> callback) const {
    return With([&](Playback& playback) {
        ReplaceListener(playback.EditExtras().onWaypoint, std::move(callback));
    });
}

Tween Tween::OnComplete(Callback<> callback) const {
    return With([&](Playback& playback) {
        ReplaceListener(playback.EditExtras().onComplete, std::move(callback));
    });
}

void Tween::Play() const {
    With([](Playback& playback) { playback.isPaused = false; });
}

void Tween::Pause() const {
    With([](Playback& playback) { playback.isPaused = true; });
}

void Tween::Complete() const {
    With([](Playback& playback) { playback.Complete(); });
}

void Tween::Kill() const {
    With([](Playback& playback) { playback.End(); });
}

bool Tween::IsActive() const {
    // The handle may outlive its playback, so the reference is tested before it is used.
    return _playback && _playback->IsActive();
}

bool Tween::IsPlaying() const {
    return _playback && _playback->IsPlaying();
}

template <class Place>
Sequence Sequence::Take(Tween tween, Place place) const {
    const Ref<Timeline> timeline = _playback.As<Timeline>();
    if (!timeline) {
        // The sequence is gone, so its tween is ended too. Otherwise it would run by itself,
        // outside any sequence.
        tween.Kill();
    } else if (tween._playback) {
        place(*timeline, *tween._playback);
    }
    return *this;
}

Sequence Sequence::Append(Tween tween) const {
    return Take(tween, [](Timeline& timeline, Playback& member) { timeline.Append(member); });
}

Sequence Sequence::Join(Tween tween) const {
    return Take(tween, [](Timeline& timeline, Playback& member) { timeline.Join(member); });
}

Sequence Sequence::Insert(float time, Tween tween) const {
    return Take(tween,
                [time](Timeline& timeline, Playback& member) { timeline.Insert(time, member); });
}

Sequence Sequence::AppendInterval(float seconds) const {
    // Without a timeline there is nothing to lengthen, and the call does nothing.
    if (const Ref<Timeline> timeline = _playback.As<Timeline>()) {
        timeline->AppendInterval(seconds);
    }
    return *this;
}

Sequence Sequence::AppendCallback(Callback<> callback) const {
    // The call takes no time, so it leaves the duration as it is. It does count as the last thing
    // appended, so a tween joined next starts at the same moment as the callback.
    return Append(CallOfSequence(std::move(callback)));
}

Sequence Sequence::InsertCallback(float time, Callback<> callback) const {
    // Can be placed before members that were added earlier, because the timeline sorts by start
    // time.
    return Insert(time, CallOfSequence(std::move(callback)));
}

Tween Sequence::CallOfSequence(Callback<> callback) const {
    // Its target is the sequence, so that killing the tweens of the callback's owner spares it.
    return Tweens::Make<Countdown>(_playback, 0).OnComplete(std::move(callback));
}

Sequence MakeSequence(Ref<Object> target) {
    // The timeline is a playback like any other, so the service owns it and the sequence is only a
    // handle to it.
    return Sequence(Tweens::Make<Timeline>(target));
}

Tween After(float gameSeconds, Callback<> callback) {
    // The target is taken from the callback here, before the callback is moved away in the next
    // statement.
    const Ref<Object> target = Tweens::TargetFor(callback);
    return Tweens::Make<Countdown>(target, gameSeconds).OnComplete(std::move(callback));
}

Tween AfterRealTime(float seconds, Callback<> callback) {
    // Setting the clock after the tween is made loses no time, because it first moves at the next
    // update.
    return After(seconds, std::move(callback)).SetRealTime();
}

} // namespace engine::tween
