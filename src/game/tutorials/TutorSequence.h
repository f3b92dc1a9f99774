#pragma once

#include "game/buildings/Building.h"

namespace game {

/// Leads a new player with arrows: to the first thing to pick up, and then from building to
/// building.
class TutorSequence final : public Component {
public:
    static void Describe(Type<TutorSequence>& type);

private:
    void OnFirstFrame() override;

    Routine Lead() const;

    std::vector<Ref<Node>> helpArrows; ///< The first is for the pile, then one for each building.
    std::vector<Ref<Building>> buildingsSequence;
};

} // namespace game
