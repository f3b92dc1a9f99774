#pragma once

#include "game/Prelude.h"

namespace game {

/// Can wipe the current stage's save and the upgrades when the game has been updated.
class ProgressResetter final : public Component {
public:
    static void Describe(Type<ProgressResetter>& type);

private:
    void OnCreate() override;

    bool resetCurrentWorldProgress = false;
};

} // namespace game
