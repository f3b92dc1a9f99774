#pragma once

#include "game/vehicles/cars/CarBase.h"

namespace game {

/// An ambulance. The `BuildingEventServiceCar` beside it does all the work.
class MedicTruck final : public CarBase {
public:
    static void Describe(Type<MedicTruck>& type) { type.Base<CarBase>(); }

private:
    void OnFirstFrame() override;
};

} // namespace game
