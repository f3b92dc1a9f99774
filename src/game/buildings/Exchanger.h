#pragma once

#include "game/buildings/Building.h"

namespace game {

class ResourceExchanger;

/// The exchanger, which buys spare goods. Its selling point opens once it is built.
class Exchanger final : public Building, public IBuilding_FunctionalState {
public:
    static void Describe(Type<Exchanger>& type);

    using Building::Upgrade;
    void Upgrade(bool isLoaded) override;

    Ref<ResourceExchanger> SellingPoint() const { return exchanger; }

    /// It trades on through a fire.
    void SetFunctionalState(bool) override {}

private:
    Ref<ResourceExchanger> exchanger;
};

} // namespace game
