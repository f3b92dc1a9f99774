#pragma once

#include "engine/scene/Asset.h"

#include <vector>

namespace engine {

/// How one note sounds: pure tones and a band of noise under an envelope. Times are in seconds.
struct Timbre {
    /// Each is a multiple of the note's frequency, a level, and how many times faster it decays.
    std::vector<Vector3> partials;

    float noise = 0;      ///< The level of a band of noise around the note's frequency.
    float noiseWidth = 1; ///< From 0.05, a whistle, to 2, a hiss.
    float noiseDecay = 1; ///< How many times faster the noise decays.

    float attack = 0.004f;
    float decay = 0;       ///< The time to fall to about a third; 0 holds the level.
    float release = 0.05f; ///< The fade to silence after the note's last step.

    float slide = 0; ///< The note starts this many semitones off, and glides home.
    float slideTime = 0.05f;
    float vibrato = 0; ///< In semitones.
    float vibratoRate = 5;
};

/// A timbre that sounds share by name, from content/instruments.
class Instrument final : public Asset, public Timbre {
public:
    static void Describe(Type<Instrument>& type);
};

} // namespace engine
