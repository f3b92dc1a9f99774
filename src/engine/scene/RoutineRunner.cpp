/*
 * Drives each chain of routines from its outermost routine, while resuming only the innermost
 * suspended one. `Resume` runs the chain until it calls `SuspendAt` with a new wait or ends, and
 * `Poll` tests that wait at the points of the frame. Ended entries stay in the list until
 * `FreeEnded`, so indexes hold during a run.
 */
#include "engine/scene/RoutineRunner.h"

#include "engine/base/Faults.h"
#include "engine/base/Time.h"

namespace engine {
namespace {

/// Frame lengths are rounded, so sixty of them may fall a hair short of a second.
constexpr double clockTolerance = 1e-6;

} // namespace

RunningRoutine::RunningRoutine(Routine routine, Object& owner, const std::uint32_t& era)
    : _routine(std::move(routine)),
      _innermost(_routine._handle),
      _owner(&owner),
      _era(&era),
      _startEra(era) {
    _innermost.promise().running = this;
}

void RunningRoutine::SuspendAt(Routine::Handle innermost, const Wait& wait) {
    _innermost = innermost;
    _wait = &wait;
    _waitingSinceFrame = Time::FrameCount();
}

void RunningRoutine::Resume() {
    const Object* owner = _owner.Get();
    // Cleared before resuming, since the wait's frame is about to run on, and the routine may set
    // its next wait before `resume` returns.
    _wait = nullptr;
    _innermost.resume();

    if (_routine._handle.done()) {
        _hasEnded = true;
        Guard(owner, [this] { _routine.await_resume(); });
    }
}

void RunningRoutine::Poll(Wait::Kind point) {
    if (_wait == nullptr || !IsRunning()) {
        return;
    }

    bool isOver = false;
    if (!Guard(_owner.Get(), [&] { isOver = IsWaitOver(point); })) {
        Stop();
    }
    // Asked again because testing the condition may itself have stopped the routine or ended its
    // owner.
    if (isOver && IsRunning()) {
        Resume();
    }
}

bool RunningRoutine::IsWaitOver(Wait::Kind point) const {
    using enum Wait::Kind;
    // The `GameTime` point serves game-time, real-time and condition waits alike. The other two
    // kinds end only at the point of their own name.
    if (point != GameTime || _wait->kind == EndOfFrame || _wait->kind == PhysicsStep) {
        return _wait->kind == point;
    }
    if (_waitingSinceFrame == Time::FrameCount()) {
        return false;
    }
    if (_wait->kind == Condition) {
        return _wait->condition();
    }

    const double now = _wait->kind == GameTime ? Time::PreciseNow() : Time::PreciseRealNow();
    return now + clockTolerance >= _wait->until;
}

RoutineHandle RoutineRunner::Start(Routine routine, Object& owner, const std::uint32_t& era) {
    _routines.push_back(std::make_unique<RunningRoutine>(std::move(routine), owner, era));
    // The pointer stays good even if the first stretch of the routine starts others and the vector
    // grows, since the vector holds only owning pointers.
    RunningRoutine* running = _routines.back().get();
    running->Resume();
    return RoutineHandle(running);
}

void RoutineRunner::Run(Wait::Kind point) {
    // By index: a routine may start others, which are left for the next run.
    const std::size_t count = _routines.size();
    for (std::size_t index = 0; index < count; ++index) {
        _routines[index]->Poll(point);
    }
}

void RoutineRunner::FreeEnded() {
    std::erase_if(_routines, [](const auto& routine) { return !routine->IsRunning(); });
}

} // namespace engine
