#pragma once

#include "game/buildings/stations/Terminus.h"

namespace game {

class Airship;

/// The airship station. Its airship's balloon fills as it is paid for, which earns no experience.
class AirshipStation final : public Terminus {
public:
    static void Describe(Type<AirshipStation>& type);

    void RunShip() { Depart(); }
    void OnRepairProceed(bool isPlayer, const ResourcePtr& resource) override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void OnBuilt() override;
    Approach GetApproach() const override;
    void BringVehicleIn(float seconds) override;
    void ParkVehicle() override;
    Routine Leave() override;

    void ShowProgress();

    Ref<Airship> _airship;
};

} // namespace game
