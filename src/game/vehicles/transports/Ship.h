#pragma once

#include "game/Prelude.h"

#include <vector>

namespace game {

/// The paddle steamer of a river station.
class Ship final : public Component {
public:
    static void Describe(Type<Ship>& type);

    void ShowShip();

    /// From where it is, along its whole trajectory.
    void Swim(tween::Ease ease, float time);
    void MoveToPathEnd();

private:
    std::vector<Ref<Node>> swimTrajectory;
};

} // namespace game
