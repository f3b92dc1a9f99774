#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// The game's clocks, in seconds. They move only when a frame begins, so that everything in a
/// frame sees one time and a headless run repeats exactly.
class Time {
public:
    using Utc = std::chrono::sys_time<std::chrono::milliseconds>;

    static constexpr float defaultPhysicsStep = 0.02f;

    /// Game time since the process began. It follows the time scale.
    static float Now() { return static_cast<float>(state.game); }
    static float SinceSceneLoad() { return static_cast<float>(state.game - state.sceneLoaded); }

    /// Game time since the last frame; inside a physics step, that step's length.
    static float Delta() { return state.delta; }

    /// Real time since the process began. It goes on while the game is paused.
    static float RealNow() { return static_cast<float>(state.real); }
    static float RealDelta() { return state.realDelta; }

    /// The two clocks at full precision, for deadlines that must hold after hours of play.
    static double PreciseNow() { return state.game; }
    static double PreciseRealNow() { return state.real; }

    static std::int64_t FrameCount() { return state.frame; }
    static Utc UtcNow() { return state.utc; }

    static float Scale() { return state.scale; }
    static void SetScale(float scale) { state.scale = scale > 0 ? scale : 0; }

    /// Game time from one physics step to the next. At 0, no physics runs.
    static float PhysicsStep() { return state.physicsStep; }
    static void SetPhysicsStep(float step) { state.physicsStep = step > 0 ? step : 0; }

    /// How far game time has got from the last physics step to the next, from 0 to 1.
    static float PhysicsBlend() { return state.physicsBlend; }

private:
    friend class FrameClock;

    struct State {
        double game = 0;
        double real = 0;
        double sceneLoaded = 0;
        float delta = 0;
        float realDelta = 0;
        float scale = 1;
        float physicsStep = defaultPhysicsStep;
        float physicsBlend = 0;
        std::int64_t frame = 0;
        Utc utc;
    };

    static State state;
};

inline Time::State Time::state;

} // namespace engine
