#pragma once

#include "game/vehicles/cars/TraficAI.h"

namespace game {

class Building;

/// A car that drives from one far corner of the islands to another for as long as the stage lasts.
class PatrolCar : public CarBase {
public:
    static void Describe(Type<PatrolCar>& type);

    Routine DrivePatrol();

    /// An index into its doors; -1 when it has none.
    int GetClosestExitID(Vector3 pos) const;

protected:
    std::vector<Ref<Node>> _exits;

private:
    void OnFirstFrame() override;

    Ref<TraficAI> _traficAI;
    bool _isLegDone = false;
};

/// The bank's armoured van.
class MoneyTruck final : public PatrolCar {
public:
    static void Describe(Type<MoneyTruck>& type) { type.Base<PatrolCar>(); }
};

/// The police station's car.
class PoliceTruck final : public PatrolCar {
public:
    static void Describe(Type<PoliceTruck>& type);

    /// Lets a policeman out, on the side of `_currentBuilding`.
    void OnPursuit();

private:
    Ref<Node> _policemanPrefab;
    Ref<Building> _currentBuilding;
};

} // namespace game
