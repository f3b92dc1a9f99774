#pragma once

#include "game/Prelude.h"

#include <span>
#include <string>

namespace game {

class Building;

/// Counts what the player builds, and reports each building to analytics as a level.
class BuildingsProgressTracker final : public Component {
public:
    void TrackUnlockedBuilding(const std::string& name);

    /// Once the stage save has been applied, this stage's count is that of the buildings that
    /// loaded built: one whose record could not be read stands as a ruin again, to be built anew.
    void CountLoadedBuildings(std::span<const Ref<Building>> buildings);

    inline static Ref<BuildingsProgressTracker> instance;

    /// Over the whole game, and on this stage.
    int currentLevel = 0;
    int currentLevelLocal = 0;

private:
    void OnCreate() override;
};

} // namespace game
