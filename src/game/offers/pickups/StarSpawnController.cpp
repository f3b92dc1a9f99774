/*
 * Rolls for a star at each tick of its event and drops it near the player. A successful roll
 * starts a routine, which tries random places until one is good. The roll therefore decides
 * whether a star comes, and the search only delays it.
 */
#include "game/offers/pickups/StarSpawnController.h"

#include "engine/navigation/NavMesh.h"
#include "framework/camera/CameraHandler.h"
#include "framework/functions/Utilities.h"
#include "framework/movement/Player.h"

namespace game {
namespace {

constexpr float starSampleDistance = 1;
constexpr float starRetrySeconds = 0.3f;

} // namespace

SKERRY_REGISTER(StarSpawnController);

void StarSpawnController::Describe(Type<StarSpawnController>& type) {
    type.Field("_minRadius", &StarSpawnController::_minRadius);
    type.Field("_maxRadius", &StarSpawnController::_maxRadius);
    type.Field("_starPrefab", &StarSpawnController::_starPrefab).Required();
    type.Field("_starEvent", &StarSpawnController::_starEvent);
}

void StarSpawnController::SetEventSettings(Vector2 tick, float chance, std::span<const Value>) {
    _starEvent.eventTick = tick;
    _starEvent.baseChance = chance;
}

void StarSpawnController::OnFrame() {
    // The order matters: the event does not tick while disabled, and the chance is rolled only on
    // a tick.
    if (_starEvent.enabled && _starEvent.Tick() && GameEventBase::Roll(_starEvent.baseChance)) {
        Start(DropStar());
    }
}

Routine StarSpawnController::DropStar() {
    std::optional<Vector3> place = FindPlace();
    for (; !place; place = FindPlace()) {
        co_await GameSeconds(starRetrySeconds);
    }
    Instantiate(_starPrefab, *place);
}

std::optional<Vector3> StarSpawnController::FindPlace() const {
    const Vector3 player = Player::GetInstance()->Position();
    const float radius = Random::Shared().Range(_minRadius, _maxRadius);
    // The direction may point up or down as well. With radius 5 and a height part of 0.6, the
    // candidate lies 3 above the player, too far from flat ground to be sampled within 1, and the
    // try fails.
    const Vector3 candidate = player + Random::Shared().OnUnitSphere() * radius;

    const std::optional<Vector3> place = NavMesh::SamplePosition(candidate, starSampleDistance);
    const std::optional<Vector3> start = NavMesh::SamplePosition(player, starSampleDistance);
    const bool isGood = place && start && NavMesh::IsReachable(*start, *place) &&
                        Utilities::IsInFrustum(*place, CameraHandler::MainCamera());
    return isGood ? place : std::nullopt;
}

} // namespace game
