/*
 * Shows payment as a filling balloon and plays the airship's part in arrivals and departures.
 * ShowProgress is the one place here that sets the fill; it runs shortly after the first frame of
 * an unbuilt station, on each payment and when the station is built. The remaining overrides
 * supply what Terminus leaves open: the camera's start, the flight in, the parked pose and the
 * departure.
 */
#include "game/buildings/stations/AirshipStation.h"

#include "engine/platform/Haptics.h"
#include "game/guidance/CameraGuideHelper.h"
#include "game/resources/intakes/ResourcesCollector.h"
#include "game/stage/LevelFinishService.h"
#include "game/vehicles/transports/Airship.h"

namespace game {
namespace {

constexpr float firstInflationDelay = 0.1f;
constexpr float airshipCameraSeconds = 3;
constexpr float airshipArrivalSeconds = 4;
constexpr float airshipDepartureSeconds = 5;
constexpr float airshipFinishDelay = 4.5f;

} // namespace

SKERRY_REGISTER(AirshipStation);

void AirshipStation::Describe(Type<AirshipStation>& type) {
    type.Base<Terminus>();
    type.Field("_runShipStartSequence", &AirshipStation::_isArrival);
    type.Field("_playerStart", &AirshipStation::_landing);
    type.Field("_nextLocationZone", &AirshipStation::_departureZone);
    type.Field("_airship", &AirshipStation::_airship).Required();
    type.Operation("RunShip", &AirshipStation::RunShip);
}

void AirshipStation::OnCreate() {
    Terminus::OnCreate();
    if (_departureZone) {
        _departureZone->SetActive(false);
    }
}

void AirshipStation::OnFirstFrame() {
    Terminus::OnFirstFrame();
    if (!IsBuilt()) {
        tween::After(firstInflationDelay, {this, &AirshipStation::ShowProgress});
    }
}

void AirshipStation::OnRepairProceed(bool isPlayer, [[maybe_unused]] const ResourcePtr& resource) {
    // Anyone's payment updates the balloon, but only the player's brings the guiding arrow or the
    // vibration. The inherited handler is not called.
    ShowProgress();
    if (!isPlayer) {
        return;
    }

    if (!IsBuilt()) {
        CameraGuideHelper::PointArrowAt(this);
    } else if (buildingLevel() == 0) {
        Haptics::Impulse(HapticStrength::Medium);
    }
}

void AirshipStation::ShowProgress() {
    _airship->SetProgress(IsBuilt() ? 1 : buildingCollector->GetRequirmentsProgress());
}

void AirshipStation::OnBuilt() {
    ShowProgress();
}

Terminus::Approach AirshipStation::GetApproach() const {
    // The camera gets 3 seconds and the airship 4, so the view settles on the landing a second
    // before the airship arrives.
    return {_airship->GetNode(), airshipCameraSeconds, airshipArrivalSeconds};
}

void AirshipStation::BringVehicleIn(float seconds) {
    _airship->FlyBezier(tween::Ease::OutSine, seconds);
}

void AirshipStation::ParkVehicle() {
    _airship->MoveToPathEnd();
}

Routine AirshipStation::Leave() {
    co_await Board(GetNode());
    // The delay of 4.5 seconds is shorter than the 5-second flight, so the airship is still moving
    // when it ends.
    LevelFinishService::FinishAndLoadNextLevel(airshipFinishDelay);
    _airship->Fly(tween::Ease::InSine, airshipDepartureSeconds);
}

} // namespace game
