#pragma once

#include "game/Prelude.h"

namespace game {

/// Lets people and vehicles pass through each other, so that nobody can block the way.
class CollisionController final : public Component {
private:
    void OnFirstFrame() override;
};

} // namespace game
