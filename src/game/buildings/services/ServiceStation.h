#pragma once

#include "framework/movement/Character.h"
#include "game/buildings/Building.h"
#include "game/events/buildings/BuildingEventsController.h"
#include "game/resources/producers/ResourceGenerator.h"

namespace game {

class BuildingEventServiceCar;

/// A building that answers one kind of trouble: it employs two people, and sends out a car, one at
/// a time. It also earns money, through fire and virus alike.
class ServiceStation : public Building, public IProductionSetter, public IBuilding_ServiceStation {
public:
    static void Describe(Type<ServiceStation>& type);

    using Building::Upgrade;
    void Upgrade(bool isLoaded) override;

    void SetProductionValue(float value) override { _moneysGenerator->SetCraftPerSecond(value); }
    void SetCapacityCount(int count) override { _moneysGenerator->SetAxisCapacity(count, Axis::Y); }
    Ref<Node> carSpawn() const override { return _truckSpawn; }

protected:
    explicit ServiceStation(BuildingEventEnum trouble) : _trouble(trouble) {}

    Ref<BuildingEventServiceCar> _truckPrefab;
    Ref<Node> _workerPrefab;
    bool _spawnsWorkers = true;

private:
    void OnCreate() override;

    void OnGetEvent(BuildingEventEnum state, Ref<BuildingEventHolder> holder);
    void SpawnWorker();

    BuildingEventEnum _trouble;
    Ref<Node> _truckSpawn;
    Ref<ResourceGenerator> _moneysGenerator;
    Ref<Node> spawnPoint;

    std::vector<Ref<Character>> _workers;
    Ref<BuildingEventServiceCar> _instancedTruck;
    Ref<BuildingEventsController> _eventsController;
};

/// Home of the firemen and their engine.
class FireStation final : public ServiceStation {
public:
    static void Describe(Type<FireStation>& type);

    FireStation() : ServiceStation(BuildingEventEnum::Fire) {}
};

/// Home of the doctors and their ambulance.
class Hospital final : public ServiceStation, public IBuilding_FunctionalState {
public:
    static void Describe(Type<Hospital>& type);

    Hospital() : ServiceStation(BuildingEventEnum::Virus) {}

    void SetFunctionalState(bool /*pause*/) override {}
};

} // namespace game
