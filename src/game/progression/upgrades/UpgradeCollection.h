#pragma once

#include "framework/registry/DiNodeExternal.h"
#include "game/progression/upgrades/Upgrade.h"

namespace game {

/// Every upgrade of the game: loads their levels, stores them at each save, and reports level-ups.
/// It comes before everything that reads an upgrade at its creation.
class UpgradeCollection final : public Component, public IStageService {
public:
    static void Describe(Type<UpgradeCollection>& type);

    /// In any case; empty for an unknown name.
    Ref<Upgrade> GetUpgrade(std::string_view name) const;
    const std::vector<Ref<Upgrade>>& GetUpgradesCollection() const { return upgrades; }

    /// Sets every level to 0, in the store too.
    void ClearUpgradeSaves();

    /// The remote loader calls this when it ends. Remote grades stay until others are loaded.
    void ClearOverride() {}

private:
    void OnCreate() override;
    void OnTeardown() override;

    void StoreLevels() const;

    std::vector<Ref<Upgrade>> upgrades;
};

} // namespace game
