#pragma once

#include "engine/navigation/NavMesh.h"
#include "game/Prelude.h"
#include "sim/Simulation.h"

namespace sim {

/// Walks the player somewhere as a person would: with a finger on the joystick.
class Walker {
public:
    /// Where the finger comes down: clear of buttons that stand in the world.
    static engine::Vector2 ThumbRest();

    /// Whether the UI covers every place where the finger would come down.
    static bool IsThumbCovered();

    /// Whether the player is on the stage, and touches would move them.
    static bool HasControl();

    /// Why the player has no control; empty when they have it.
    static std::string WhyNoControl();

    static engine::Vector3 PlayerPosition();

    /// The length of the way there; infinite when there is none.
    static float WayLength(engine::Vector3 goal);

    /// Holds the joystick for one frame toward `goal`. Returns whether the player is within `reach`
    /// of it, and then the finger is up.
    bool SteerToward(engine::Vector3 goal, float reach);

    void LiftFinger();

private:
    engine::Vector3 NextCorner(engine::Vector3 goal);
    void PushJoystick(engine::Vector3 direction);

    engine::NavMeshPath _path;
    std::size_t _corner = 0;
    engine::Vector3 _pathGoal;
    float _pathTime = -engine::infinity;
    engine::Vector2 _touchOrigin;
    bool _fingerIsDown = false;
};

} // namespace sim
