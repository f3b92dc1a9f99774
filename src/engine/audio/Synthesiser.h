#pragma once

#include "engine/audio/Score.h"

#include <vector>

namespace engine {

/// The score as samples at `Audio::sampleRate`, the same every time: mono, or left and right in
/// turn when the score is in stereo. Safe on any thread.
std::vector<float> Synthesise(const Score& score);

} // namespace engine
