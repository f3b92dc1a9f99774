/*
 * Opens the station at level 0: starts the money generator, then sends out policemen and cars at
 * staggered intervals. Upgrade puts all the spawns on timers at once through CallInTurn, and each
 * timer later calls SpawnPoliceman or SpawnPolicecar, which keeps a reference to what it sent out.
 * The two queues run side by side, not one after the other.
 */
#include "game/buildings/services/PoliceStation.h"

#include "framework/config/Database.h"
#include "game/characters/Spawning.h"
#include "game/vehicles/services/PatrolCar.h"

namespace game {
namespace {

constexpr float secondsPerPoliceman = 0.35f;
constexpr float secondsPerPoliceCar = 2;

void CallInTurn(int count, float secondsApart, const Callback<>& call) {
    for (int turn = 0; turn < count; ++turn) {
        // With a count of 2 and 0.35 seconds apart, the calls come at 0 and 0.35 seconds. A count
        // of zero or less schedules nothing.
        tween::After(static_cast<float>(turn) * secondsApart, call);
    }
}

} // namespace

SKERRY_REGISTER(PoliceStation);

void PoliceStation::Describe(Type<PoliceStation>& type) {
    type.Base<Building>();
    type.Field("policemanPrefab", &PoliceStation::policemanPrefab).Required();
    type.Field("policeCarPrefab", &PoliceStation::policeCarPrefab).Required();
    type.Field("spawnPoliceman", &PoliceStation::spawnPoliceman);
    type.Field("spawnPolicecar", &PoliceStation::spawnPolicecar);
    type.Field("spawnPoint", &PoliceStation::spawnPoint).Required();
    type.Field("countPolicemant", &PoliceStation::countPolicemant);
    type.Field("countPolicecars", &PoliceStation::countPolicecars);
    type.Field("_moneysGenerator", &PoliceStation::_moneysGenerator).Required();
}

void PoliceStation::Upgrade(bool isLoaded) {
    Building::Upgrade(isLoaded);
    // Other levels stop here, so a later upgrade does not send out a second crew.
    if (buildingLevel() != 0) {
        return;
    }

    _moneysGenerator->EnableGeneration(true);
    // Only the effect is skipped for a loaded station; its crew is still sent out.
    if (!isLoaded) {
        Database::PlayEffect("Open Building", Position());
    }
    CallInTurn(countPolicemant, secondsPerPoliceman, {this, &PoliceStation::SpawnPoliceman});
    CallInTurn(countPolicecars, secondsPerPoliceCar, {this, &PoliceStation::SpawnPolicecar});
}

void PoliceStation::SpawnPoliceman() {
    if (spawnPoliceman) {
        _policemans.push_back(SendOut(policemanPrefab, spawnPoint)->Find<Character>());
    }
}

void PoliceStation::SpawnPolicecar() {
    if (spawnPolicecar) {
        _policecars.push_back(SendOut(policeCarPrefab, spawnPoint)->Find<PoliceTruck>());
    }
}

} // namespace game
