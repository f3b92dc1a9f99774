/*
 * Turns a running clock into a place within a loop, raising callbacks on the way. Advance hands
 * its time to Seek, which starts the tween if need be, finishes the loops that were crossed and
 * shows the point reached in the current one. Finish ends a tween that stands alone, but leaves
 * one in a sequence alive so that Rewind can ready it for another round.
 */
#include "engine/tween/Playback.h"

namespace engine::tween {
namespace {

/// When one update crosses more loops than this, the earlier ones are skipped in silence. Even, so
/// that skipping never turns a yoyo round.
constexpr int maxLoopsPerUpdate = 32;

// An infinite duration would make LoopStart multiply 0 by infinity, which is not a number.
constexpr float longestDuration = std::numeric_limits<float>::max();

} // namespace

Playback::Playback(Ref<Object> target, float duration)
    : _target(target), _duration(duration > 0 ? std::min(duration, longestDuration) : 0) {}

bool Playback::IsActive() const {
    return IsLive() && !_isFinished && (!IsInSequence() || _sequence->IsLive());
}

bool Playback::IsPlaying() const {
    return IsActive() && (IsInSequence() ? _sequence->IsPlaying() : !isPaused);
}

void Playback::SetEase(Ease ease, float overshoot) {
    _ease = ease;
    _overshoot = overshoot;
    // A curve with keys would win over the new ease, so it is cleared.
    if (_extras) {
        _extras->curve = {};
    }
}

void Playback::SetDelay(float seconds) {
    if (!_isStarted) {
        _time = seconds > 0 ? -seconds : 0;
    }
}

void Playback::SetLoops(int count, LoopType type) {
    // The loop in progress still counts: in the third loop (`_loop` is 2), asking for 1 gives 3.
    _loops = count < 0 ? endlessLoops : std::max(count, _loop + 1);
    _loopType = type;
}

void Playback::StartFrom(Vector4 value) {
    try {
        ShowStart(value);
    } catch (const std::exception& error) {
        Fail(error);
    }
}

Playback::Extras& Playback::EditExtras() {
    if (!_extras) {
        _extras = std::make_unique<Extras>();
    }
    return *_extras;
}

void Playback::Complete() {
    if (!IsActive() || _isCompleting) {
        return;
    }
    // An endless tween has no last loop to run to, so the current one becomes the last.
    if (IsEndless()) {
        _loops = _loop + 1;
    }
    // A callback raised by this Seek may call Complete again, which the flag turns into nothing.
    _isCompleting = true;
    Seek(infinity);
    _isCompleting = false;
}

void Playback::End() {
    if (IsAlive()) {
        Retire();
        OnEnd();
    }
}

void Playback::Seek(double time) {
    try {
        if (!_isStarted) {
            Start();
            if (!IsActive()) {
                return;
            }
        }

        // A time before the loop's start comes from seeking backwards. A tween of no length passes
        // this test on every forward update.
        if (time < LoopStart() || time + timeTolerance >= LoopStart() + _duration) {
            CrossLoops(time);
            if (!IsActive()) {
                return;
            }
        }

        const auto intoLoop = static_cast<float>(time - LoopStart());
        if (_duration > 0) {
            ShowInLoop(Clamp01(intoLoop / _duration));
        }
        Raise(&Extras::onUpdate);
    } catch (const std::exception& error) {
        Fail(error);
    }
}

void Playback::Prepare() {
    // Rewind leaves this flag set, so later rounds keep the first start value and the converted
    // duration.
    if (std::exchange(_isPrepared, true)) {
        return;
    }
    Begin();
    if (isSpeedBased && _duration > 0) {
        // Until here `_duration` held a speed: a distance of 10 at 5 a second becomes 2 seconds.
        _duration = Distance() / _duration;
    }
}

void Playback::Start() {
    _isStarted = true;
    Prepare();
    Raise(&Extras::onStart);
}

void Playback::CrossLoops(double time) {
    const int reached = LoopAt(time);
    // Going back only resets the counter, with no loop events.
    if (reached <= _loop) {
        _loop = reached;
        return;
    }

    // The skip is a multiple of the limit and leaves 1 to 32 loops to finish: from 0 to 100 it
    // skips 96 and runs 4.
    _loop += (reached - _loop - 1) / maxLoopsPerUpdate * maxLoopsPerUpdate;
    while (_loop < reached && IsActive()) {
        FinishLoop();
    }
}

void Playback::FinishLoop() {
    // Shown while `_loop` still names the old loop, so that the target reaches that loop's true
    // end.
    ShowInLoop(1);
    if (!IsActive()) {
        return;
    }
    if (_loop + 1 >= _loops) {
        Finish();
        return;
    }

    ++_loop;
    Raise(&Extras::onLoop);
    const bool runsForwards = _loopType != LoopType::Yoyo || _loop % 2 == 0;
    if (runsForwards && IsActive()) {
        OnNewLoop();
    }
}

void Playback::Finish() {
    // Set before the events, so that IsActive is already false for a callback that calls Complete.
    _isFinished = true;
    Raise(&Extras::onUpdate);
    Raise(&Extras::onLoop);
    Raise(&Extras::onComplete);
    if (!IsInSequence()) {
        End();
    }
}

void Playback::Rewind() {
    if (!_isStarted || !IsLive()) {
        return;
    }
    _isStarted = false;
    _isFinished = false;
    _loop = 0;
    ShowRewound();
}

void Playback::ShowInLoop(float t) {
    const bool runsBackwards = _loopType == LoopType::Yoyo && _loop % 2 != 0;
    // In a yoyo's odd loops 0.25 is shown as 0.75.
    Show(runsBackwards ? 1 - t : t, _loopType == LoopType::Incremental ? _loop : 0);
}

void Playback::Raise(Event<> Extras::* event) const {
    if (_extras && IsLive()) {
        (*_extras.*event)();
    }
}

void Playback::Fail(const std::exception& error) {
    Faults::Report(_target.Get(), error.what());
    End();
}

int Playback::LoopAt(double time) const {
    if (time == infinity) {
        return _loops;
    }
    if (_duration == 0) {
        // An endless tween of no length takes one loop an update.
        return IsEndless() ? _loop + 1 : _loops;
    }
    // At the very end this gives `_loops`, one past the last index, which makes CrossLoops finish
    // the last loop.
    return Clamp(FloorToInt((time + timeTolerance) / _duration), 0, _loops);
}

float Playback::EasedWithExtras(float t) const {
    const AnimationCurve& curve = _extras->curve;
    if (curve.Keys().empty() || t <= 0 || t >= 1) {
        return Evaluate(_ease, t, _overshoot);
    }
    // The last key's time stands for the whole loop: with that key at 2, a `t` of 0.25 reads the
    // curve at 0.5.
    return curve.Evaluate(t * curve.Keys().back().time);
}

} // namespace engine::tween
