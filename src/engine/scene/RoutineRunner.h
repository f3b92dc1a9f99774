#pragma once

#include "engine/base/Recycled.h"
#include "engine/scene/Routine.h"

#include <memory>
#include <vector>

namespace engine {

/// A started routine, with those it is awaiting.
class RunningRoutine final : public Object, public Recycled {
public:
    /// It runs while `owner` lives and `era`, a counter inside the owner, keeps its present value.
    RunningRoutine(Routine routine, Object& owner, const std::uint32_t& era);

    bool IsRunning() const { return !_hasEnded && _owner && *_era == _startEra; }
    void Stop() { _hasEnded = true; }

    void SuspendAt(Routine::Handle innermost, const Wait& wait);
    void Resume();

    /// Resumes it if its wait is one that ends at this point of the frame, and is over.
    void Poll(Wait::Kind point);

private:
    bool IsWaitOver(Wait::Kind point) const;

    Routine _routine;
    Routine::Handle _innermost;
    const Wait* _wait = nullptr; ///< Lives in the innermost routine's frame.
    std::int64_t _waitingSinceFrame = 0;

    Ref<Object> _owner;
    const std::uint32_t* _era;
    std::uint32_t _startEra;
    bool _hasEnded = false;
};

/// Resumes routines in the order they were started.
class RoutineRunner {
public:
    RoutineHandle Start(Routine routine, Object& owner, const std::uint32_t& era);

    void RunFrameWaits() { Run(Wait::Kind::GameTime); }
    void RunPhysicsWaits() { Run(Wait::Kind::PhysicsStep); }
    void RunEndOfFrameWaits() { Run(Wait::Kind::EndOfFrame); }

    /// Frees routines that have ended. Only when none is running.
    void FreeEnded();
    void FreeAll() { _routines.clear(); }

private:
    void Run(Wait::Kind point);

    std::vector<std::unique_ptr<RunningRoutine>> _routines;
};

} // namespace engine
