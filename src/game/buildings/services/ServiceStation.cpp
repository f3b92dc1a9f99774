/*
 * Opens a fire station or hospital and sends its car when its kind of trouble is reported. Upgrade
 * subscribes OnGetEvent to the events controller fetched in OnCreate, so that must have run first,
 * and then puts the workers on timers. Both subclasses share this logic, and each Describe binds
 * the same protected members under names of its own.
 */
#include "game/buildings/services/ServiceStation.h"

#include "framework/config/Database.h"
#include "game/characters/Spawning.h"
#include "game/vehicles/services/BuildingEventServiceCar.h"

namespace game {
namespace {

// One entry for each worker: adding a delay adds a worker.
constexpr std::array workerDelays{0.0f, 0.35f};

} // namespace

SKERRY_REGISTER(FireStation);
SKERRY_REGISTER(Hospital);

void ServiceStation::Describe(Type<ServiceStation>& type) {
    type.Base<Building>();
    type.Field("_truckSpawn", &ServiceStation::_truckSpawn).Required();
    type.Field("_moneysGenerator", &ServiceStation::_moneysGenerator).Required();
    type.Field("spawnPoint", &ServiceStation::spawnPoint).Required();
}

void ServiceStation::OnCreate() {
    Building::OnCreate();
    _eventsController = DiNodeExternal::Get<BuildingEventsController>();
}

void ServiceStation::Upgrade(bool isLoaded) {
    Building::Upgrade(isLoaded);
    if (buildingLevel() != 0) {
        return;
    }

    if (!isLoaded) {
        Database::PlayEffect("Open Building", Position());
    }
    _moneysGenerator->EnableGeneration(true);

    _eventsController->onEvent.Add(this, &ServiceStation::OnGetEvent);
    // Trouble that began before the station was listening is looked up once here. Going through
    // OnGetEvent keeps the one-car check.
    if (const auto holder = _eventsController->FindControllerByState(_trouble)) {
        OnGetEvent(_trouble, holder);
    }

    if (_spawnsWorkers) {
        for (const float delay : workerDelays) {
            tween::After(delay, {this, &ServiceStation::SpawnWorker});
        }
    }
}

void ServiceStation::OnGetEvent(BuildingEventEnum state, Ref<BuildingEventHolder> /*holder*/) {
    // Other kinds of trouble are ignored, and so is a new report while the reference still holds a
    // car.
    if (state == _trouble && !_instancedTruck) {
        _instancedTruck =
            Instantiate(_truckPrefab, _truckSpawn->Position(), _truckSpawn->Rotation());
        _instancedTruck->ConnectToStation(this);
    }
}

void ServiceStation::SpawnWorker() {
    _workers.push_back(SendOut(_workerPrefab, spawnPoint)->Find<Character>());
}

void FireStation::Describe(Type<FireStation>& type) {
    type.Base<ServiceStation>();
    type.Field("_fireTruck", &FireStation::_truckPrefab).Required();
    type.Field("firemanPrefab", &FireStation::_workerPrefab).Required();
    type.Field("spawnFireman", &FireStation::_spawnsWorkers);
}

void Hospital::Describe(Type<Hospital>& type) {
    type.Base<ServiceStation>();
    type.Field("_medicTruck", &Hospital::_truckPrefab).Required();
    type.Field("doctorPrefab", &Hospital::_workerPrefab).Required();
    type.Field("spawnDoctor", &Hospital::_spawnsWorkers);
}

} // namespace game
