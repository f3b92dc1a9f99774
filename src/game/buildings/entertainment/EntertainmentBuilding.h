#pragma once

#include "game/buildings/Building.h"
#include "game/buildings/entertainment/EntertainmentController.h"
#include "game/buildings/props/CharacterEnter.h"
#include "game/resources/producers/ResourceGenerator.h"

namespace game {

class ResourcesContainer;

/// A café, a parlour or a fair. Villagers wish for its offers from the moment its ruin appears, and
/// pay for a visit in crystals. It earns money, or on a stage with deliveries holds their goods.
class EntertainmentBuilding final : public Building,
                                    public IProductionSetter,
                                    public IBuilding_FunctionalState {
public:
    static void Describe(Type<EntertainmentBuilding>& type);

    using Building::Upgrade;
    void Upgrade(bool isLoaded) override;
    void EnableCollectors(bool isLoaded) override;

    void SetProductionValue(float value) override { _resourcesGenerator->SetCraftPerSecond(value); }
    void SetCapacityCount(int count) override {
        _resourcesGenerator->SetAxisCapacity(count, Axis::Y);
    }
    void SetFunctionalState(bool pause) override;

    Ref<CharacterEnter> BuildingEnter() const { return buildingEnter; }
    Ref<ResourceGenerator> resourceGenerator() const { return _resourcesGenerator; }

    void ShakeBuildingOnEnter();
    void AddCrystalOnExit(Ref<Character> character);

private:
    void OnCreate() override;
    void OnDisable() override;

    bool HasDeliveries() const;
    Routine StartFirstMission();
    Routine PayCrystals(Ref<Character> visitor);

    Ref<ResourceGenerator> _resourcesGenerator;
    Ref<CharacterEnter> buildingEnter;
    std::vector<std::shared_ptr<EntertainmentProduct>> _products;
    Ref<ResourcesContainer> _crystalsContainer;
    Ref<EntertainmentSetter> _entertainmentSetter;

    Vector3 viewBaseScale{1};
};

} // namespace game
