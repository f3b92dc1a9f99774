#pragma once

#include "framework/movement/Character.h"
#include "game/buildings/Building.h"
#include "game/resources/producers/ResourceGenerator.h"

namespace game {

class CarBase;

/// Makes money, through fire and virus alike, and employs two detectives who bring in the rents.
class Bank final : public Building, public IProductionSetter {
public:
    static void Describe(Type<Bank>& type);

    using Building::Upgrade;
    void Upgrade(bool isLoaded) override;

    void SetProductionValue(float value) override { _moneysGenerator->SetCraftPerSecond(value); }
    void SetCapacityCount(int count) override { _moneysGenerator->SetAxisCapacity(count, Axis::Y); }

    /// Raise and lower the coefficient of the generators around it.
    void EnableBonus();
    void DisableBonus();

    void SpawnMoneyman();
    void SpawMoneycar();

private:
    void OnCreate() override;

    void AddToCoefficients(float change) const;

    Ref<Node> moneymanPrefab;
    Ref<Node> moneyCarPrefab;
    bool spawnMoneyman = true;
    bool spawnMoneycar = true;
    Ref<Node> spawnPoint;
    Ref<ResourceGenerator> _moneysGenerator;
    float _bankDistance = 10;

    std::vector<Ref<ResourceGenerator>> _generatorsInRange;
    std::vector<Ref<Character>> _moneymans;
    std::vector<Ref<CarBase>> _moneycars;
};

} // namespace game
