#pragma once

#include "game/Prelude.h"

namespace game {

/// A tractor that is only scenery.
class Tractor final : public Component {
public:
    static void Describe(Type<Tractor>& type);

    /// There for its animation to call.
    void Dig() {}
};

} // namespace game
