#pragma once

#include "game/tutorials/EventTutorial.h"

namespace game {

/// Fills a pile with money, and lets a raccoon loose for the player to catch.
class RaccoonEventTutorial final : public EventTutorial {
public:
    static void Describe(Type<RaccoonEventTutorial>& type);

private:
    bool IsRelevant() const override;
    void SetRandomEventsOn(bool on) const override;
    Routine Teach() override;

    void LayBait() const;

    float _startDelay = 4;
    Ref<Building> _targetBuilding;
    Ref<Building> _spawnBuilding; ///< Its pile is the bait.
    Ref<Node> _spawnPointRaccoon;
    Ref<Node> fxSpawn;
};

} // namespace game
