#pragma once

#include "game/Prelude.h"

namespace game {

/// The experience that one kind of deed earns.
class UpgradesLevelInteraction {
public:
    enum class InteractionType { Build, FireFix, VirusFix, RaccoonCatch, Fishing, Deliver };

    static void Describe(Type<UpgradesLevelInteraction>& record);

    /// Building earns more as the stage fills, and is shared out when `dividedValue` is above 0.
    float GetExp(float dividedValue) const;
    void AddExpValue(float value) { _exp.push_back(value); }

    InteractionType type = InteractionType::Build;

private:
    std::vector<float> _exp;
};

using InteractionType = UpgradesLevelInteraction::InteractionType;

} // namespace game
