#pragma once

#include "game/Prelude.h"

namespace game {

class Building;

/// Gives the stage's buildings the prices, rates and capacities of the remote balance sheet, or of
/// the default one, before they are created. docs/production.md has the sheet's format.
class BalanceRemoteLoader final : public Component {
public:
    struct PriceRequriments {
        std::string resourceName;
        int requiredCount = 0;
    };

    /// One building's entry. A rate or a capacity of 0 leaves the authored one.
    struct BuildingPrice {
        std::string buildingKey;
        float productionValue = 0;
        int capacityValue = 0;
        int crystalReward = 0;
        std::vector<PriceRequriments> price;
    };

    struct StagePrices {
        std::vector<BuildingPrice> buildingPrices;
    };

    static void Describe(Type<BalanceRemoteLoader>& type);

    /// Throws at the first entry that is wrong; those before it stay applied.
    void ImportPrices();

private:
    void OnCreate() override;

    Value ChooseSheet() const;
    void Apply(const BuildingPrice& entry) const;

    bool loadPricesAtAwake = true;
    bool _loadDefault = false;  ///< Ignores the remote sheet.
    std::string _defaultConfig; ///< The path of a file in content/.

    /// Those that the player has to pay for.
    std::optional<std::vector<Ref<Building>>> allBuildings;
    int _stageID = 0;
};

} // namespace game
