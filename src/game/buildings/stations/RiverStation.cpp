/*
 * Keeps the ship out of sight until the station is built, then lets it carry the player off. Where
 * _isArrival is set, the ship is left visible from the start, because it brings the player in. The
 * other overrides fill in the steps that Terminus runs, with equal camera and ship times on
 * arrival.
 */
#include "game/buildings/stations/RiverStation.h"

#include "game/stage/LevelFinishService.h"
#include "game/vehicles/transports/Ship.h"

namespace game {
namespace {

constexpr float shipArrivalSeconds = 3;
constexpr float shipDepartureSeconds = 5;
constexpr float shipFinishDelay = 3;

} // namespace

SKERRY_REGISTER(RiverStation);

void RiverStation::Describe(Type<RiverStation>& type) {
    type.Base<Terminus>();
    type.Field("isSaveable", &RiverStation::isSaveable);
    type.Field("_runShipStartSequence", &RiverStation::_isArrival);
    type.Field("_playerStart", &RiverStation::_landing);
    type.Field("_nextLocationZone", &RiverStation::_departureZone);
    type.Field("_ship", &RiverStation::_ship).Required();
    type.Operation("RunShip", &RiverStation::RunShip);
}

void RiverStation::OnCreate() {
    Terminus::OnCreate();
    if (!_isArrival) {
        _ship->GetNode()->SetActive(false);
    }
}

void RiverStation::OnBuilt() {
    _ship->ShowShip();
}

Terminus::Approach RiverStation::GetApproach() const {
    return {_ship->GetNode(), shipArrivalSeconds, shipArrivalSeconds};
}

void RiverStation::BringVehicleIn(float seconds) {
    _ship->Swim(tween::Ease::OutSine, seconds);
}

void RiverStation::ParkVehicle() {
    _ship->MoveToPathEnd();
}

Routine RiverStation::Leave() {
    // Waits for the camera to reach the ship and for the session to run before the ship moves.
    co_await Board(_ship->GetNode());
    _ship->Swim(tween::Ease::InSine, shipDepartureSeconds);
    // The 3-second delay ends while the 5-second swim still has about two seconds to go.
    LevelFinishService::FinishAndLoadNextLevel(shipFinishDelay);
}

} // namespace game
