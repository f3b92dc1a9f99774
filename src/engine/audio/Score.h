#pragma once

#include "engine/audio/Instrument.h"

#include <vector>

namespace engine {

/// All that is needed to synthesise a clip, as plain values that another thread can take away.
struct Score {
    /// Seconds that reverberation adds to a sound.
    static constexpr float roomTail = 0.4f;

    struct Note {
        int timbre = 0;  ///< Into `timbres`.
        float start = 0; ///< In seconds, like `held`.
        float held = 0;
        float frequency = 0;
        float volume = 1;
    };

    std::vector<Timbre> timbres;
    std::vector<Note> notes;
    float length = 0;
    float peak = 1;     ///< The level of the loudest sample.
    float room = 0;     ///< How much reverberation is mixed in.
    bool loops = false; ///< What rings past the end is heard at the beginning.
};

} // namespace engine
