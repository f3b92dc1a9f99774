#pragma once

#include "game/Prelude.h"

namespace game {

/// Sends the event that the application has loaded, once in a run of the game.
class TrackApplicationLoaded {
public:
    static void Track();

private:
    inline static Resettable<bool> alreadyTracked;
};

/// Has that event sent when its scene begins.
class TrackGameStart final : public Component {
public:
    static void Describe(Type<TrackGameStart>& type) { type.Priority(-100); }

private:
    void OnCreate() override { TrackApplicationLoaded::Track(); }
};

} // namespace game
