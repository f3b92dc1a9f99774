#pragma once

#include "game/events/buildings/BuildingEventsController.h"

namespace game {

/// Trouble favours the buildings that the player can see.
struct VisionModificator final : BuildingEventsController::Modificator {
    static void Describe(Type<VisionModificator>& type);

    bool IsConditionPassed(const PassData& data) const override;
};

/// Trouble spreads from a nearby building that has the same.
struct NeighborModificator final : BuildingEventsController::Modificator {
    static void Describe(Type<NeighborModificator>& type);

    bool IsConditionPassed(const PassData& data) const override;

    float maxDistance = 0;
};

} // namespace game
