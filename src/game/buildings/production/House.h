#pragma once

#include "game/buildings/Building.h"
#include "game/characters/villagers/VillagerAI.h"

namespace game {

class ResourceGenerator;

/// A home: it pays rent, and its villagers stroll about or see to the garden.
class House final : public Building, public IProductionSetter, public IBuilding_FunctionalState {
public:
    static void Describe(Type<House>& type);

    using Building::Upgrade;
    void Upgrade(bool isLoaded) override;

    void SetProductionValue(float value) override;
    void SetCapacityCount(int count) override;
    void SetFunctionalState(bool pause) override;

    void SpawnVillager();

    std::vector<Ref<Villager>> villagers;

private:
    Ref<ResourceGenerator> _moneysGenerator;
    bool spawnVillager = true;
    int villagersCount = 1;
    VillagerAI::VillagerBehaviour villagerType = VillagerAI::VillagerBehaviour::Walk;
    Ref<Node> spawnPoint;
};

} // namespace game
