#pragma once

#include "engine/base/Recycled.h"
#include "engine/base/Ref.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class RunningRoutine;

/// A coroutine that plays out over several frames. `Component::Start` runs it, or another routine
/// awaits it. It takes its parameters by value, and is never a lambda that captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// Hands control back to the routine that awaited the finished one.
    struct Return {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() noexcept {}
    };

    /// Its frame is recycled, since routines start and end all through play.
    struct promise_type : Recycled {
        RunningRoutine* running = nullptr;
        Handle caller;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const;
    void await_resume() const;

private:
    friend class RunningRoutine;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// Lets a started routine or a repeating call be stopped. A stale handle is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<RunningRoutine> running) : _running(running) {}

    bool IsRunning() const;

    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    Ref<RunningRoutine> _running;
};

/// What a routine awaits; made by the functions below.
struct [[nodiscard]] Wait {
    enum class Kind { GameTime, RealTime, Condition, EndOfFrame, PhysicsStep };

    Kind kind = Kind::GameTime;
    double until = 0;
    std::function<bool()> condition;

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}
};

/// Both last at least one frame.
Wait GameSeconds(float seconds);
Wait RealSeconds(float seconds);

Wait NextFrame();

/// Until the frame has been drawn.
Wait EndOfFrame();
Wait NextPhysicsStep();

/// The condition is tested at once, and then once a frame.
Wait Until(std::function<bool()> condition);
Wait UntilFinished(RoutineHandle routine);

} // namespace engine
