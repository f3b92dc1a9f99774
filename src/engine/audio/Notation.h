#pragma once

#include "engine/base/Value.h"

#include <vector>

namespace engine {

/// A line of music, counted in steps.
struct Phrase {
    struct Note {
        int step = 0;
        int steps = 1;
        float semitones = 0; ///< Above the A of 440 Hz.
    };

    std::vector<Note> notes;
    int steps = 0;
};

/// Reads words that each take a step: a note ("C5", "F#4", "Bb3"), a chord ("C4+E4+G4"), "-" to
/// hold the last of these, or "." for a rest. A "|" is a bar line, and all bars must be equally
/// long.
Phrase ReadPhrase(const Value& written);

/// The ratio of two frequencies that are so far apart.
float SemitoneRatio(float semitones);

} // namespace engine
