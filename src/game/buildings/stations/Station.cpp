/*
 * Swaps broken rails for repaired ones when the station is built, and moves a train for arrivals
 * and departures. Terminus decides when each override runs; the code here only says how the train
 * does its part. Leave does not go through Terminus::Board, so it neither glides the camera nor
 * waits for the session.
 */
#include "game/buildings/stations/Station.h"

#include "framework/audio/AudioHandler.h"
#include "game/stage/LevelFinishService.h"
#include "game/vehicles/transports/Train.h"

namespace game {
namespace {

constexpr float trainRunSeconds = 2;
constexpr float trainStartDelay = 0.5f;
constexpr float trainFinishDelay = 1;
constexpr float trainDoorVolume = 0.5f;

} // namespace

SKERRY_REGISTER(Station);

void Station::Describe(Type<Station>& type) {
    type.Base<Terminus>();
    type.Field("isSaveable", &Station::isSaveable);
    type.Field("runTrainStartSequence", &Station::_isArrival);
    type.Field("brokenRails", &Station::brokenRails);
    type.Field("repairedRails", &Station::repairedRails);
    type.Field("RunTrainZone", &Station::_departureZone);
    type.Field("stationEnterPoint", &Station::_landing);
    type.Field("train", &Station::train).Required();
    type.Operation("RunTrain", &Station::RunTrain);
}

void Station::OnBuilt() {
    if (brokenRails) {
        brokenRails->SetActive(false);
    }
    if (repairedRails) {
        repairedRails->SetActive(true);
    }
}

Terminus::Approach Station::GetApproach() const {
    return {train->cameraStart, trainRunSeconds, trainRunSeconds};
}

void Station::BringVehicleIn(float seconds) {
    train->MoveTrainToStart(seconds);
}

void Station::ParkVehicle() {
    // The same move as an arrival, given no time, so that both end in the same place.
    train->MoveTrainToStart(0);
}

Routine Station::Leave() {
    AudioHandler::PlayClip("train_entered", trainDoorVolume);
    LevelFinishService::FinishAndLoadNextLevel(trainFinishDelay);

    // The finish was already asked for with a delay of one second, so the train is only about half
    // a second into its 2-second run when that ends.
    co_await RealSeconds(trainStartDelay);
    train->MoveTrainToFinish(trainRunSeconds);
}

} // namespace game
