/*
 * Creates a building's single truck once the depot is active and its upgrade is above level 0.
 * Activation and each upgrade update both lead to ProcessTruckUpgrade, so the two conditions may
 * be met in either order. That method claims the one creation and schedules InstantiateTrack,
 * which places the truck, gives it its cargos and starts it.
 */
#include "game/vehicles/trucks/TruckDepot.h"

#include "framework/config/Database.h"
#include "game/guidance/CameraGuideHelper.h"
#include "game/vehicles/trucks/Truck.h"
#include "sdk/core/ZorvanKit.h"

namespace game {
namespace {

constexpr float truckFocusSeconds = 2;
constexpr float truckEffectScale = 2;

} // namespace

SKERRY_REGISTER(TruckDepot);

void TruckDepot::Describe(Type<TruckDepot>& type) {
    type.Field("_resourceType", &TruckDepot::_resourceType).Required();
    type.Field("_machineUpgrade", &TruckDepot::_machineUpgrade).Required();
    type.Field("_hostCargo", &TruckDepot::_hostCargo).Required();
    type.Field("_connectedCargo", &TruckDepot::_connectedCargo).Required();
    type.Field("_truckSpawnPoint", &TruckDepot::_truckSpawnPoint).Required();
    type.Field("_curveToGo", &TruckDepot::_curveToGo).Required();
    type.Field("_curveToReturn", &TruckDepot::_curveToReturn).Required();
    type.Field("_focusOnTrack", &TruckDepot::_focusOnTrack);
    type.Field("_spawnDelay", &TruckDepot::_spawnDelay);
    type.Field("_runDelay", &TruckDepot::_runDelay);
    type.Operation("ActivateDepot", &TruckDepot::ActivateDepot);
}

void TruckDepot::ActivateDepot(bool isLoaded) {
    _isActive = true;
    // A loaded depot skips the camera move and both delays, and is not given the free first level
    // below.
    if (isLoaded) {
        _focusOnTrack = false;
        _runDelay = 0;
        _spawnDelay = 0;
    } else if (_machineUpgrade->GetLevel() == 0 &&
               ZorvanKit::gameConfig().enable_truck_by_default == 1) {
        _machineUpgrade->LevelUp();
    }

    _machineUpgrade->unlocked = true;
    // If LevelUp has already come back here through onUpdate, this call does nothing, because
    // _truckCreated is set.
    TryCreateTruck();
}

void TruckDepot::ProcessTruckUpgrade(Ref<Upgrade> upgrade) {
    if (!_isActive || upgrade->GetLevel() <= 0 || _truckCreated) {
        return;
    }

    // This is set before the delay, not after it, so that another upgrade during the wait cannot
    // schedule a second truck.
    _truckCreated = true;
    if (_focusOnTrack) {
        CameraGuideHelper::FocusOnTarget(_truckSpawnPoint, false, truckFocusSeconds);
    }
    tween::After(_spawnDelay, {this, &TruckDepot::InstantiateTrack});
}

void TruckDepot::InstantiateTrack() {
    const Vector3 place = _truckSpawnPoint->Position();
    const Ref<Truck> truck = Instantiate(Database::GetDatabase()->prefabs.At("Truck"), place,
                                         _truckSpawnPoint->Rotation())
                                 ->Find<Truck>();
    Node& effect = *Database::PlayEffect("Character_show", place)->GetNode();
    effect.SetLocalScale(effect.LocalScale() * truckEffectScale);

    // The cargos and the item type must be in place before RunTruck, which lets the truck's
    // routine go.
    truck->SetHostCargo(_hostCargo);
    truck->SetTargetCargo(_connectedCargo);
    truck->resourceType = _resourceType;

    const auto run = [this, truck] { truck->RunTruck(_curveToGo, _curveToReturn); };
    // With a spawn delay of 1 and a run delay of 2, the truck appears after 1 second of game time
    // and sets off 2 real seconds later.
    if (_runDelay > 0) {
        tween::AfterRealTime(_runDelay, {this, run});
    } else {
        run();
    }
}

} // namespace game
