/*
 * Looks up what a deed earns in a list of values: building picks its entry by the progress on the
 * stage, and other deeds take the first.
 */
#include "game/progression/levels/UpgradesLevelInteraction.h"

#include "game/stage/BuildingsProgressTracker.h"

namespace game {

void UpgradesLevelInteraction::Describe(Type<UpgradesLevelInteraction>& record) {
    record.Field("type", &UpgradesLevelInteraction::type);
    record.Field("_exp", &UpgradesLevelInteraction::_exp);
}

float UpgradesLevelInteraction::GetExp(float dividedValue) const {
    if (_exp.empty()) {
        return 0;
    }
    if (type != InteractionType::Build) {
        return _exp.front();
    }

    const int built = BuildingsProgressTracker::instance->currentLevelLocal;
    // With 4 values, 2 built reads index 1, 3 built index 2 and 9 built the last, 3; a lone value
    // is index 0.
    const int index = std::min(std::max(built - 1, 1), static_cast<int>(_exp.size()) - 1);
    if (dividedValue > 0) {
        return _exp[index] / dividedValue;
    }
    Log::Info("{} + {}", _exp[index], index);
    return _exp[index];
}

} // namespace game
