#pragma once

#include "engine/base/Time.h"

#include <optional>

namespace engine {

/// Moves the clocks that `Time` shows, and says when a physics step is due.
class FrameClock {
public:
    FrameClock();

    /// Makes UTC start at `start` and follow the frames. Without one it is the system's.
    void SetVirtualUtc(std::optional<Time::Utc> start);

    void BeginFrame(float realDelta);

    /// Takes one physics step's worth from the time owed, and makes it the delta. When none is
    /// left it returns false, and the delta is the frame's again.
    bool TakePhysicsStep();

    void MarkSceneLoaded();

private:
    void RefreshUtc();

    std::optional<Time::Utc> _virtualUtc;
    double _physicsOwed = 0;
    float _frameDelta = 0;
    int _stepsThisFrame = 0;
};

} // namespace engine
