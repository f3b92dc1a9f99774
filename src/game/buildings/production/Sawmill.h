#pragma once

#include "game/buildings/Building.h"

namespace game {

class ConveyorAnim;
class ResourceCrafter;
class TruckDepot;

/// Saws logs into planks. Its blades spin while a plank is on its way out.
class Sawmill final : public Building, public IProductionSetter, public IBuilding_FunctionalState {
public:
    static void Describe(Type<Sawmill>& type);

    using Building::Upgrade;
    void Upgrade(bool isLoaded) override;

    void SetProductionValue(float value) override;
    void SetCapacityCount(int count) override;
    void SetFunctionalState(bool pause) override;

private:
    void OnCreate() override;

    void StartSaws();
    void StopSaws();

    Ref<TruckDepot> depot;
    Ref<ResourceCrafter> crafter;
    Ref<ConveyorAnim> _conveyor;
    std::vector<Ref<Node>> saws;
};

} // namespace game
