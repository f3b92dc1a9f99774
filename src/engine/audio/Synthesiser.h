#pragma once

#include "engine/audio/Score.h"

#include <vector>

namespace engine {

/// The score as mono samples at `Audio::sampleRate`, the same every time. Safe on any thread.
std::vector<float> Synthesise(const Score& score);

} // namespace engine
