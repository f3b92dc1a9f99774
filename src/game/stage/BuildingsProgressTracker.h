#pragma once

#include "game/Prelude.h"

#include <string>

namespace game {

/// Counts what the player builds, and reports each building to analytics as a level.
class BuildingsProgressTracker final : public Component {
public:
    void TrackUnlockedBuilding(const std::string& name);

    inline static Ref<BuildingsProgressTracker> instance;

    /// Over the whole game, and on this stage.
    int currentLevel = 0;
    int currentLevelLocal = 0;

private:
    void OnCreate() override;
};

} // namespace game
