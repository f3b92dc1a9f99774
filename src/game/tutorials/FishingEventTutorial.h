#pragma once

#include "game/tutorials/EventTutorial.h"

namespace game {

/// Shows the fishing spot, and points the way to it.
class FishingEventTutorial final : public EventTutorial {
public:
    static void Describe(Type<FishingEventTutorial>& type);

private:
    bool IsRelevant() const override;
    Routine Teach() override;

    float delay = 6;
    Ref<Node> _targetBuilding; ///< The spot.
};

} // namespace game
