#pragma once

#include "game/progression/upgrades/Upgrade.h"
#include "game/resources/ResourceData.h"
#include "game/resources/ResourcesCargo.h"
#include "game/vehicles/cars/CarBase.h"
#include "game/vehicles/trucks/BezierMover.h"

namespace game {

/// Shuttles one kind of item from another building's pile to its own building's, for ever. It
/// leaves the first only when it is full, and the second only when it is empty.
class Truck final : public CarBase {
public:
    static void Describe(Type<Truck>& type);

    /// Does nothing when it is running already.
    void RunTruck(Ref<BezierCurve> curveToGo, Ref<BezierCurve> curveToReturn);

    /// It finishes the leg that it is on.
    void StopTrack() { isRunning = false; }

    void SetHostCargo(Ref<ResourcesCargo> cargo) { hostCargo = cargo; }
    void SetTargetCargo(Ref<ResourcesCargo> cargo) { targetCargo = cargo; }

    void SetUpgrades(Ref<Upgrade> upgrade);

    bool CheckObstacle(Vector3 direction) const;
    void StopAheadObstacle(Vector3 direction) { _bezierMover->pause = CheckObstacle(direction); }

    Ref<ResourceData> resourceType;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    void Upgrade_OnUpdate() { SetUpgrades(_upgrade); }

    Routine Shuttle();
    Routine DriveAlong(Ref<BezierCurve> curve);
    Routine Load();
    Routine Unload();

    /// False when there is no item to move, or no room for it.
    bool MoveItem(ResourcesCargo& from, ResourcesCargo& to) const;

    Ref<Upgrade> _upgrade;
    Ref<ResourcesCargo> trackCargo;
    Ref<BezierMover> _bezierMover;

    Ref<ResourcesCargo> hostCargo;
    Ref<ResourcesCargo> targetCargo;
    Ref<BezierCurve> pathToGo;
    Ref<BezierCurve> pathToReturn;

    LayerMask _obstacleLayers;
    int currentCapacity = 0; ///< Items on board.
    int truckCapacity = 0;
    bool isRunning = false;
};

} // namespace game
