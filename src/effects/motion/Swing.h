#pragma once

#include "effects/Prelude.h"

namespace effects {

/// A sine wave from 0 to 1 on game time. It starts in the middle, on its way up.
class Swing {
public:
    /// Moves on by one frame at `speed` radians a second, and gives the wave's height there.
    float Advance(float speed) {
        _time = std::fmod(_time + Time::Delta() * speed, _timeRound);
        return Clamp01(std::sin(_time) * 0.5f + 0.5f);
    }

private:
    static constexpr float _timeRound = 2 * pi;

    float _time = 0;
};

} // namespace effects
