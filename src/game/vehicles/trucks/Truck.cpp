/*
 * Moves a truck between two cargos with one endless routine, Shuttle, which OnCreate starts. Each
 * pass picks a leg by whether anything is on board, drives it, then loads or unloads. RunTruck and
 * StopTrack only turn the flag that Shuttle waits on. Meanwhile the physics step pauses the mover
 * for obstacles, and upgrades change the capacity that Load fills up to.
 */
#include "game/vehicles/trucks/Truck.h"

namespace game {
namespace {

constexpr int baseTruckCapacity = 4;
// A sphere of radius 1 swept over 1.5 reaches 2.5 ahead of the truck's position.
constexpr float obstacleCheckRadius = 1;
constexpr float obstacleCheckDistance = 1.5f;
constexpr float truckRestSeconds = 0.5f;
constexpr float secondsPerItem = 0.1f;

/// A remote sheet sets the capacity, and the capacity sizes a grid.
constexpr float mostExtraCapacity = 1000;

} // namespace

SKERRY_REGISTER(Truck);

void Truck::Describe(Type<Truck>& type) {
    type.Base<CarBase>();
    type.Field("_upgrade", &Truck::_upgrade).Required();
    type.Field("trackCargo", &Truck::trackCargo).Required();
    type.Field("_bezierMover", &Truck::_bezierMover).Required();
}

void Truck::OnCreate() {
    _obstacleLayers = LayerMask::Of({"Player", "VehiclesTrafic"});
    _bezierMover->ConnectMoveable(_movementModule);
    // This can start before the truck has a cargo or a path, since Shuttle first waits for
    // RunTruck and a target cargo.
    Start(Shuttle());
}

void Truck::OnFirstFrame() {
    SetUpgrades(_upgrade);
    _upgrade->onUpdate.Add(this, &Truck::Upgrade_OnUpdate);
}

void Truck::OnFrame() {
    CarBase::OnFrame();
    _movementModule->UpdateRotation();
}

void Truck::OnPhysicsStep() {
    PushWhileMoving();
    // The pause is set afresh at each step, so it is lifted as soon as the way is clear.
    StopAheadObstacle(GetNode()->Forward());
}

void Truck::RunTruck(Ref<BezierCurve> curveToGo, Ref<BezierCurve> curveToReturn) {
    // A call while the truck runs leaves the earlier paths in place.
    if (std::exchange(isRunning, true)) {
        return;
    }

    pathToGo = curveToGo;
    pathToReturn = curveToReturn;
    _animation->EnableShakingBone();
}

void Truck::SetUpgrades(Ref<Upgrade> upgrade) {
    // An upgrade value of 2.9 gives 4 + 2 = 6, as the fraction is dropped. The clamp keeps the
    // capacity between 4 and 1004.
    const float extra = Clamp(upgrade->GetCurrentUpgradeValue(), 0, mostExtraCapacity);
    truckCapacity = baseTruckCapacity + TruncateToInt(extra);
    trackCargo->AddLayersToHold(truckCapacity);
}

bool Truck::CheckObstacle(Vector3 direction) const {
    return Physics::SphereCast({Position(), direction}, obstacleCheckRadius, obstacleCheckDistance,
                               _obstacleLayers)
        .has_value();
}

Routine Truck::Shuttle() {
    while (true) {
        // The flag is read only here, between legs, which is why a stop lets the current leg and
        // its loading finish.
        co_await Until([this] { return isRunning && targetCargo; });
        while (!targetCargo->GetNode()->IsActive()) {
            co_await GameSeconds(truckRestSeconds);
        }

        // The load itself tells which leg is next, so no direction is stored. An empty truck goes
        // out first.
        if (trackCargo->GetOccupiedSlotsCount() > 0) {
            co_await DriveAlong(pathToReturn);
            co_await Unload();
        } else {
            co_await DriveAlong(pathToGo);
            co_await Load();
        }
        co_await GameSeconds(truckRestSeconds);
        co_await NextFrame();
    }
}

Routine Truck::DriveAlong(Ref<BezierCurve> curve) {
    _bezierMover->SetCurve(curve);
    _bezierMover->Run();
    co_await Until([this] { return _bezierMover->Reached(); });

    _movementModule->SetMoveDirection({});
    co_await GameSeconds(truckRestSeconds);
}

Routine Truck::Load() {
    while (currentCapacity < truckCapacity) {
        if (MoveItem(*targetCargo, *trackCargo)) {
            ++currentCapacity;
        }
        // The wait also follows a failed move, so an empty pile is tried again every 0.1 seconds
        // instead of blocking the frame.
        co_await GameSeconds(secondsPerItem);
    }
}

Routine Truck::Unload() {
    while (trackCargo->GetOccupiedSlotsCount() > 0) {
        if (MoveItem(*trackCargo, *hostCargo)) {
            --currentCapacity;
        }
        co_await GameSeconds(secondsPerItem);
    }
}

bool Truck::MoveItem(ResourcesCargo& from, ResourcesCargo& to) const {
    // Room is checked before the take, so that no item leaves its pile while the other end is full
    // or closed.
    if (from.GetOccupiedSlotsCount() <= 0 || !to.HasEmptySlot() || !to.canAddResources) {
        return false;
    }

    const ResourcePtr item = from.TakeResource(resourceType, 1, "");
    return item && to.AddResource(item, ResourceMoveType::curved);
}

} // namespace game
