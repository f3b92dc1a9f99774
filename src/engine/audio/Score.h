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
        float pan = 0; ///< From -1, left, to 1, right, in a score that is in stereo.
    };

    std::vector<Timbre> timbres;
    std::vector<Note> notes;
    float length = 0;
    float peak = 1; ///< The level of the loudest sample.
    float room = 0; ///< How much reverberation is mixed in.
    /// Seconds over which the end fades to silence; when 0, the room's tail, or a few samples for a
    /// clip with no room.
    float fade = 0;
    bool loops = false; ///< What rings past the end is heard at the beginning.

    /// Two channels, for a score whose notes stand across the field. Its room differs on either
    /// side, so that even a note in the middle sounds wide.
    bool isStereo = false;

    int ChannelCount() const { return isStereo ? 2 : 1; }
};

} // namespace engine
