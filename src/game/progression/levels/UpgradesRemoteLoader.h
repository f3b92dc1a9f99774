#pragma once

#include "game/Prelude.h"

namespace game {

class ILevel_ID;
class UpgradeCollection;
class UpgradesLevelService;

/// Applies the remote sheets of the upgrades' grades, the experience tables and the stage's card
/// pools, or the game's own copies of them. A wrong entry stops it; what was applied stays.
class UpgradesRemoteLoader final : public Component {
public:
    static void Describe(Type<UpgradesRemoteLoader>& type);

    /// Each takes its own section of a sheet, and throws `DataError` for a wrong one.
    void LoadUpgradesValues(const Value& section) const;
    void LoadUpgradeLevelsXP(const Value& section) const;
    void LoadUpgradesInteractionXP(const Value& section) const;
    void LoadCardsSequence(const Value& section) const;

private:
    void OnCreate() override;
    void OnTeardown() override;

    void LoadSheets() const;
    Value ChooseSheet(const std::string& remote, const std::string& defaultFile) const;

    Ref<UpgradeCollection> _upgradesCollection;
    Ref<UpgradesLevelService> _levelService;

    /// Files below content/.
    std::string _defaultUpgradesConfig;
    std::string _defaultCardsSequenceConfig;

    bool _loadDefault = false;
    bool loadUpgradesFromRemote = false;
    Ref<ILevel_ID> levelID;
};

} // namespace game
