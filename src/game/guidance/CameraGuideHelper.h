#pragma once

#include "game/Prelude.h"

#include <vector>

namespace game {

class Building;

/// Takes the camera from the player for a moment, to show a place. Meanwhile the player cannot
/// walk. Moves may overlap; none happens while the settings switch tutorials off.
class CameraGuideHelper {
public:
    static constexpr float secondsAtEachStop = 1.2f;

    /// Whether a move, a level-up or the unlock sequence holds the camera, as the table of turns
    /// says for the deliveries.
    static bool isCameraLocked();

    /// Comes back after `delay` seconds. Without `returnCamera` it counts as over at once.
    static void FocusOnTarget(Ref<Node> target, bool returnCamera, float delay);

    /// These also point the player's arrow at the (first) building.
    static void FocusOnBuilding(Ref<Building> building, float delay);
    static void FocusOnBuilding(const std::vector<Ref<Building>>& buildings);
    static void ChainFocusBuildings(const std::vector<Ref<Building>>& buildings);

    static void ChainFocus(const std::vector<Ref<Node>>& targets);

    static void PointArrowAt(Ref<Building> building);

    /// The stage's root clears it when the stage ends in the middle of a move.
    inline static Resettable<bool> isRunning;
};

} // namespace game
