#pragma once

#include "game/buildings/Building.h"
#include "game/buildings/props/GatesController.h"

namespace game {

class ConveyorAnim;
class ResourceCrafter;
class TruckDepot;

/// Makes gears out of steel. Its gates stand open and its belt runs while one is on its way out.
class Factory final : public Building, public IProductionSetter, public IBuilding_FunctionalState {
public:
    static void Describe(Type<Factory>& type);

    using Building::Upgrade;
    void Upgrade(bool isLoaded) override;

    void SetProductionValue(float value) override;
    void SetCapacityCount(int count) override;
    void SetFunctionalState(bool pause) override;

private:
    void OnCraftStarted();
    void OnCraftCompleted();

    Ref<ResourceCrafter> _crafter;
    Ref<TruckDepot> _depot;
    Ref<ConveyorAnim> _conveyor;
    std::optional<GatesController> _gates;
};

} // namespace game
