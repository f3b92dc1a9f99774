#pragma once

#include "game/tutorials/EventTutorial.h"

namespace game {

/// Sets a building alight, and marks where to stand until the player starts to put it out.
class FireEventTutorial final : public EventTutorial {
public:
    static void Describe(Type<FireEventTutorial>& type);

private:
    bool IsRelevant() const override;
    void SetRandomEventsOn(bool on) const override;
    Routine Teach() override;

    float _startDelay = 4;
    Ref<Building> _targetBuilding;
    Ref<Node> _tutorZone;
};

} // namespace game
