#pragma once

#include "engine/curves/BezierCurve.h"
#include "game/progression/upgrades/Upgrade.h"
#include "game/resources/ResourceData.h"
#include "game/resources/ResourcesCargo.h"

namespace game {

/// Sends out one truck to supply its building, once that stands and the truck has been bought.
class TruckDepot final : public Component {
public:
    static void Describe(Type<TruckDepot>& type);

    /// Its building has been built, which puts the truck on sale.
    void ActivateDepot(bool isLoaded);

    void TryCreateTruck() { ProcessTruckUpgrade(_machineUpgrade); }
    void ProcessTruckUpgrade(Ref<Upgrade> upgrade);
    void InstantiateTrack();

private:
    void OnEnable() override { _machineUpgrade->onUpdate.Add(this, &TruckDepot::TryCreateTruck); }
    void OnDisable() override { _machineUpgrade->onUpdate.RemoveAll(this); }

    Ref<ResourceData> _resourceType;
    Ref<Upgrade> _machineUpgrade;

    /// The truck loads from the connected cargo, and fills the host's.
    Ref<ResourcesCargo> _hostCargo;
    Ref<ResourcesCargo> _connectedCargo;

    Ref<Node> _truckSpawnPoint;
    Ref<BezierCurve> _curveToGo;
    Ref<BezierCurve> _curveToReturn;

    bool _focusOnTrack = false;
    float _spawnDelay = 0; ///< Seconds of game time from the purchase to the truck's appearance.
    float _runDelay = 0;   ///< Seconds of real time from then to its start.

    bool _isActive = false;
    bool _truckCreated = false;
};

} // namespace game
