/*
 * Declares the train's version of the steps that Terminus runs, with rails that are optional and a
 * train that must be set.
 */
#pragma once

#include "game/buildings/stations/Terminus.h"

namespace game {

// A forward declaration is enough here, as the header only holds a Ref to it.
class Train;

/// The railway station. Building it mends the rails.
class Station final : public Terminus {
public:
    static void Describe(Type<Station>& type);

    void RunTrain() { Depart(); }
    bool IsSaveable() const override { return isSaveable; }

private:
    void OnBuilt() override;
    Approach GetApproach() const override;
    void BringVehicleIn(float seconds) override;
    void ParkVehicle() override;
    Routine Leave() override;

    bool isSaveable = true;
    Ref<Node> brokenRails;
    Ref<Node> repairedRails;
    Ref<Train> train;
};

} // namespace game
