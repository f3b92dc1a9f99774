#pragma once

#include "framework/movement/IAssistant.h"
#include "game/progression/upgrades/Upgrade.h"

namespace game {

/// What upgrades mean for one stage: it keeps as many workers about as have been hired, starts the
/// stage's own upgrades from nothing, and locks those whose feature has not opened yet. It comes
/// right after the `UpgradeCollection`.
class UpgradesHandler final : public Component {
public:
    static void Describe(Type<UpgradesHandler>& type);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnTeardown() override;

    void CheckHiredCount(Ref<Upgrade> upgrade);
    Routine Hire(std::string key, int count);
    void PauseHired(bool isPlayerAway) const;

    /// Each is named like its worker's template in the character pack.
    std::vector<Ref<Upgrade>> _hireUpgrades;
    std::vector<Ref<Upgrade>> _localLevelUpgrades;
    std::vector<Ref<Upgrade>> _levelLockedUpgrades;

    Table<RoutineHandle> _hiring;
    Table<std::vector<Ref<IAssistant>>> _hiredCharacters;
};

} // namespace game
