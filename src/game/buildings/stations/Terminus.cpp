/*
 * Runs the arrival and departure that the stations share, leaving the vehicle itself to their
 * overrides. Arrive plays the ride in on a new save, and otherwise just parks the vehicle, before
 * showing the player. Depart works once: it hides the player and starts Leave, where an override
 * can await Board to bring the camera over. Upgrade opens the departure zone and calls OnBuilt at
 * level 0, for loaded stations too.
 */
#include "game/buildings/stations/Terminus.h"

#include "engine/particles/ParticleSystem.h"
#include "framework/camera/CameraHandler.h"
#include "framework/camera/TransformFollower.h"
#include "framework/user/User.h"
#include "framework/user/UserSession.h"
#include "game/characters/player/PlayerBehaviour.h"
#include "game/stage/World.h"

namespace game {
namespace {

constexpr float zoneVanishSeconds = 0.35f;
constexpr float boardingSeconds = 1;

} // namespace

void Terminus::Describe(Type<Terminus>& type) {
    type.Base<Building>();
    type.Operation("StartSequence", &Terminus::StartSequence);
}

void Terminus::OnFirstFrame() {
    Building::OnFirstFrame();
    if (_isArrival) {
        StartSequence();
    }
}

void Terminus::Upgrade(bool isLoaded) {
    Building::Upgrade(isLoaded);
    if (buildingLevel() != 0) {
        return;
    }

    if (_departureZone) {
        _departureZone->SetActive(true);
    }
    OnBuilt();
}

Ref<Node> Terminus::OpenDepartureZone() const {
    // Callers must expect null: before the station is built, after departure, or when it has no
    // zone.
    return IsBuilt() && !_hasDeparted ? _departureZone : nullptr;
}

Routine Terminus::Arrive() {
    if (World::actualWorld->saveResolver->IsNewSave()) {
        const Approach approach = GetApproach();
        // Jumps to the vehicle's starting view first, so that the glide begins there; camera and
        // vehicle then move at the same time.
        CameraHandler::instance->mainCameraFollower->SetTarget(
            approach.cameraStart, TransformFollower::InitialUpdateType::UpdateInstantly);
        GlideCameraTo(_landing, approach.cameraSeconds);
        BringVehicleIn(approach.vehicleSeconds);

        co_await GameSeconds(approach.vehicleSeconds);
        PlayerBehaviour::Get()->host->GetNode()->SetPosition(_landing->Position());
    } else {
        ParkVehicle();
    }
    World::actualWorld->ShowPlayer(true, false);
}

void Terminus::Depart() {
    // Sets the flag and tests its old value at once, so a second call cannot start Leave again.
    if (std::exchange(_hasDeparted, true)) {
        return;
    }
    leaving = this;

    if (_departureZone) {
        tween::Scale(_departureZone, 0, zoneVanishSeconds);
        for (const auto& particles : _departureZone->FindAllInChildren<ParticleSystem>()) {
            particles->Stop();
        }
    }
    PlayerBehaviour::Get()->host->GetNode()->SetActive(false);
    Start(Leave());
}

void Terminus::GlideCameraTo(Ref<Node> target, float seconds) {
    const Ref<TransformFollower> follower = CameraHandler::instance->mainCameraFollower;
    // Switched off so that ordinary following does not compete with the animated move.
    follower->SetEnabled(false);
    follower->SetTarget(target);
    follower->ForceUpdateAnimated(seconds, tween::Ease::OutSine);
}

Routine Terminus::Board(Ref<Node> sight) {
    GlideCameraTo(sight, boardingSeconds);
    co_await RealSeconds(boardingSeconds);
    // Asked again until true, so a session that is not running holds the departure back.
    co_await Until([] { return User::GetSession()->IsRunning(); });
}

} // namespace game
