#pragma once

#include "game/Prelude.h"

namespace game {

/// Marks a stage's fishing. It has no work of its own: the spots and the player do all of it.
class FishingController final : public Component {
public:
    static void Describe(Type<FishingController>&) {}
};

} // namespace game
