#pragma once

#include "engine/audio/Score.h"

#include <stop_token>
#include <vector>

namespace engine {

/// The score as samples at `Audio::sampleRate`, the same every time: mono, or left and right in
/// turn when the score is in stereo. Safe on any thread. Gives nothing once `stop` is asked for,
/// which it looks at between notes, so that a long piece can be given up at once.
std::vector<float> Synthesise(const Score& score, const std::stop_token& stop = {});

} // namespace engine
