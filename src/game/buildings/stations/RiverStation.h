#pragma once

#include "game/buildings/stations/Terminus.h"

namespace game {

class Ship;

/// The river station. Its ship appears when it is built.
class RiverStation final : public Terminus {
public:
    static void Describe(Type<RiverStation>& type);

    void RunShip() { Depart(); }
    bool IsSaveable() const override { return isSaveable; }

private:
    void OnCreate() override;

    void OnBuilt() override;
    Approach GetApproach() const override;
    void BringVehicleIn(float seconds) override;
    void ParkVehicle() override;
    Routine Leave() override;

    bool isSaveable = true;
    Ref<Ship> _ship;
};

} // namespace game
