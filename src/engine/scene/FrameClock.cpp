/*
 * Turns the real time of each frame into the clocks in the shared `Time::state`, and pays the
 * scaled time out as fixed physics steps. Call BeginFrame once a frame, then TakePhysicsStep until
 * it returns false. Time too short for a whole step stays owed to the next frame.
 */
#include "engine/scene/FrameClock.h"

#include <algorithm>

namespace engine {
namespace {

/// After a longer stall the game slows down instead of catching up.
constexpr float longestFrame = 0.25f;
constexpr int mostPhysicsStepsInFrame = 64;

} // namespace

FrameClock::FrameClock() {
    Time::state = {};
    RefreshUtc();
}

void FrameClock::SetVirtualUtc(std::optional<Time::Utc> start) {
    _virtualUtc = start;
    RefreshUtc();
}

void FrameClock::BeginFrame(float realDelta) {
    Time::State& time = Time::state;
    ++time.frame;

    time.realDelta = realDelta > 0 ? realDelta : 0;
    time.real += time.realDelta;
    RefreshUtc();

    _frameDelta = std::min(time.realDelta, longestFrame) * time.scale;
    time.delta = _frameDelta;
    time.game += _frameDelta;

    // With a step of 0.02, a frame delta of 0.05 yields two steps and leaves 0.01 owed, which
    // makes physicsBlend 0.5.
    _physicsOwed += _frameDelta;
    _stepsThisFrame = 0;
}

bool FrameClock::TakePhysicsStep() {
    Time::State& time = Time::state;
    // A step of 0 could never use up the debt. At the cap the rest is dropped, so slow physics
    // cannot pile up work for later frames.
    if (time.physicsStep <= 0 || _stepsThisFrame == mostPhysicsStepsInFrame) {
        _physicsOwed = 0;
    } else if (_physicsOwed >= time.physicsStep) {
        _physicsOwed -= time.physicsStep;
        ++_stepsThisFrame;
        time.delta = time.physicsStep;
        return true;
    }

    time.delta = _frameDelta;
    time.physicsBlend =
        time.physicsStep > 0 ? static_cast<float>(_physicsOwed / time.physicsStep) : 1;
    return false;
}

void FrameClock::MarkSceneLoaded() {
    Time::state.sceneLoaded = Time::state.game;
}

void FrameClock::RefreshUtc() {
    using namespace std::chrono;
    Time::state.utc = _virtualUtc
                          ? *_virtualUtc + round<milliseconds>(duration<double>(Time::state.real))
                          : floor<milliseconds>(system_clock::now());
}

} // namespace engine
