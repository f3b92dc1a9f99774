#pragma once

#include "framework/movement/Character.h"
#include "game/buildings/Building.h"
#include "game/resources/producers/ResourceGenerator.h"

namespace game {

class PoliceTruck;

/// Sends out policemen and patrol cars, one after another, and earns money.
class PoliceStation final : public Building,
                            public IProductionSetter,
                            public IBuilding_FunctionalState {
public:
    static void Describe(Type<PoliceStation>& type);

    using Building::Upgrade;
    void Upgrade(bool isLoaded) override;

    void SetProductionValue(float value) override { _moneysGenerator->SetCraftPerSecond(value); }
    void SetCapacityCount(int count) override { _moneysGenerator->SetAxisCapacity(count, Axis::Y); }

    /// In trouble it earns nothing, but keeps what it has.
    void SetFunctionalState(bool pause) override { _moneysGenerator->PauseProduction(pause); }

    void SpawnPoliceman();
    void SpawnPolicecar();

private:
    Ref<Node> policemanPrefab;
    Ref<Node> policeCarPrefab;
    bool spawnPoliceman = true;
    bool spawnPolicecar = true;
    Ref<Node> spawnPoint;
    int countPolicemant = 2;
    int countPolicecars = 2;
    Ref<ResourceGenerator> _moneysGenerator;

    std::vector<Ref<Character>> _policemans;
    std::vector<Ref<PoliceTruck>> _policecars;
};

} // namespace game
