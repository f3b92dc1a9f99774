#pragma once

#include "game/Prelude.h"

namespace game {

/// Ends a stage as its last vehicle leaves.
struct LevelFinishService {
    /// Wins the run and loads the next stage, which takes over `delay` + 1.25 seconds from now.
    static void FinishAndLoadNextLevel(float delay);
};

} // namespace game
