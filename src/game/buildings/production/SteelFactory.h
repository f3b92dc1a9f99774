#pragma once

#include "game/buildings/Building.h"

namespace game {

class SteelCrafter;

/// The steel works, whose furnace is lit once it is built.
class SteelFactory final : public Building,
                           public IProductionSetter,
                           public IBuilding_FunctionalState {
public:
    static void Describe(Type<SteelFactory>& type);

    using Building::Upgrade;
    void Upgrade(bool isLoaded) override;

    void SetProductionValue(float value) override;
    void SetCapacityCount(int count) override;

    /// The furnace works on through a fire.
    void SetFunctionalState(bool) override {}

private:
    Ref<SteelCrafter> _steelCrafter;
};

} // namespace game
