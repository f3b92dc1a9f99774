/*
 * Passes control along a chain of routines that await each other. An awaited routine runs in its
 * caller's place and inherits its `running`, so every link reports to the same `RunningRoutine`. A
 * wait resumes nothing itself: it leaves the suspended handle and its own address there, to be
 * polled later.
 */
#include "engine/scene/Routine.h"

#include "engine/base/Time.h"
#include "engine/scene/RoutineRunner.h"

namespace engine {

Routine::~Routine() {
    if (_handle) {
        _handle.destroy();
    }
}

Routine::Handle Routine::await_suspend(Handle caller) const {
    _handle.promise().caller = caller;
    _handle.promise().running = caller.promise().running;
    return _handle;
}

void Routine::await_resume() const {
    if (_handle.promise().error) {
        std::rethrow_exception(_handle.promise().error);
    }
}

std::coroutine_handle<> Routine::Return::await_suspend(Handle finished) noexcept {
    const promise_type& promise = finished.promise();
    // A routine stopped while it ran does not go on into its caller, and control returns to
    // whoever resumed the chain. An error is still passed up, so that `await_resume` rethrows it
    // in the caller.
    if (promise.caller && (promise.running->IsRunning() || promise.error)) {
        return promise.caller;
    }
    return std::noop_coroutine();
}

bool RoutineHandle::IsRunning() const {
    return _running && _running->IsRunning();
}

void RoutineHandle::Stop() const {
    if (_running) {
        _running->Stop();
    }
}

void Wait::await_suspend(Routine::Handle routine) const {
    routine.promise().running->SuspendAt(routine, *this);
}

Wait GameSeconds(float seconds) {
    return {Wait::Kind::GameTime, Time::PreciseNow() + seconds};
}

Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, Time::PreciseRealNow() + seconds};
}

Wait NextFrame() {
    // A deadline of now is enough, because `IsWaitOver` never ends a timed wait in the frame it
    // began.
    return RealSeconds(0);
}

Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}

Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

Wait UntilFinished(RoutineHandle routine) {
    return Until([routine] { return !routine.IsRunning(); });
}

} // namespace engine
