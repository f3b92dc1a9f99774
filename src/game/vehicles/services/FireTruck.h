#pragma once

#include "effects/water/WaterStream.h"
#include "game/vehicles/services/BuildingEventServiceCar.h"

namespace game {

/// A fire engine. At a fire it swings its cannon round, and pumps until the fire is out.
class FireTruck final : public CarBase {
public:
    static void Describe(Type<FireTruck>& type);

    void OnFireEvent(Ref<Building> building);
    void OnEventFinished();

private:
    void OnCreate() override;
    void OnFrame() override;

    Routine Spray(Vector3 target);
    void ShowPumpStroke(float weight) const;

    Ref<WaterStream> _water;
    Ref<Node> _hydrant;          ///< The cannon. It rests a quarter turn to the left of its mount.
    Ref<Node> _hydrantAnimation; ///< Its barrel, which swells with each stroke of the pump.
    Ref<BuildingEventServiceCar> _eventService;
    Ref<CarWheelsAndShakeAnimation> _hydrantCarAnimation;

    tween::Tween _hydrantSkinnedTween;
};

} // namespace game
