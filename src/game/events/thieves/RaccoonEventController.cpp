/*
 * Decides when and whether another raccoon appears, and keeps the list of those at large. On a due
 * tick OnFrame rolls the chance, and SpawnRaccoon then asks FindPileToRob for room and an unseen
 * pile before it takes a spawn point. Both ways of spawning meet in Spawn, which sets the raccoon
 * going and announces it. The raccoon reports back through OnEndRacoonEvent, which takes it off
 * the list again.
 */
#include "game/events/thieves/RaccoonEventController.h"

#include "framework/camera/CameraHandler.h"
#include "game/characters/player/PlayerBehaviour.h"
#include "game/events/thieves/Raccoon.h"
#include "game/stage/LevelChunk.h"

namespace game {

SKERRY_REGISTER(RaccoonEventController);

void RaccoonEventController::Describe(Type<RaccoonEventController>& type) {
    using Self = RaccoonEventController;
    type.Field("moneyPrefab", &Self::moneyPrefab).Required();
    type.Field("racoonPrefab", &Self::racoonPrefab).Required();
    type.Field("countMax", &Self::countMax);
    type.Field("_raccoonEvent", &Self::_raccoonEvent);
    type.Field("_upgrades", &Self::_upgrades);
    type.Operation("SpawnRaccoon", &Self::SpawnRaccoon);
}

bool RaccoonEventController::InCameraView(const Bounds& box) {
    return CameraHandler::MainCamera()->Sees(box);
}

std::vector<Ref<ResourcesCargo>> RaccoonEventController::PilesAround(Vector3 point,
                                                                     Ref<ResourceData> kind) {
    std::vector<Ref<ResourcesCargo>> piles = DiNodeExternal::GetList<ResourcesCargo>();
    // Missing piles have to be dropped before the sort, which reads every position.
    std::erase_if(piles, [kind](const Ref<ResourcesCargo>& pile) {
        return !pile || !pile->GetNode()->IsActive() || pile->cargoResourceType != kind;
    });
    std::ranges::stable_sort(piles, {}, [point](const Ref<ResourcesCargo>& pile) {
        return glm::distance(pile->Position(), point);
    });
    return piles;
}

void RaccoonEventController::OnCreate() {
    _eventsCollection = DiNodeExternal::Get<GameEventsCollection>();
}

void RaccoonEventController::SetEventSettings(Vector2 tick, float chance,
                                              std::span<const Value> /*parameters*/) {
    _raccoonEvent.eventTick = tick;
    _raccoonEvent.baseChance = chance;
}

void RaccoonEventController::OnFrame() {
    if (!IsEventActive() || _eventsCollection->IsHeld(GetEventType())) {
        return;
    }
    // The chance is rolled only when a tick is due, since the left side is tested first.
    if (_raccoonEvent.Tick() && GameEventBase::Roll(_raccoonEvent.baseChance)) {
        SpawnRaccoon();
    }
}

void RaccoonEventController::SpawnRaccoon() {
    // The pile found merely permits the spawn; the place itself comes from LevelChunk, and is not
    // asked for when there is nothing to rob.
    const Ref<Node> point = FindPileToRob() ? LevelChunk::GetRandomPoint(true) : nullptr;
    if (!point) {
        Log::Info("Not have spawn point !");
        return;
    }
    Spawn(point->Position());
}

bool RaccoonEventController::FindPileToRob() {
    const Ref<PlayerBehaviour> player = PlayerBehaviour::Get();
    if (!player) {
        return false;
    }

    _resourcesCargoes = PilesAround(player->host->Position(), moneyPrefab);
    // The piles are in order of distance from the player, so the first one out of view is also the
    // nearest such pile.
    const auto unseen = std::ranges::find_if(
        _resourcesCargoes, [](const auto& pile) { return !InCameraView(pile->GetBounds()); });
    _targetSpawn = unseen != _resourcesCargoes.end() ? *unseen : nullptr;

    // Both limits must leave room. With countMax at 6 but only 3 piles, a third raccoon may come
    // while two are out, but not a fourth. Piles in view count here too.
    const bool hasRoom =
        std::ssize(raccoons) < countMax && raccoons.size() < _resourcesCargoes.size();
    return hasRoom && _targetSpawn;
}

Ref<Raccoon> RaccoonEventController::SpawnRaccoonOnPosition(Vector3 position) {
    _raccoonEvent.ResetEvent();
    return Spawn(position);
}

Ref<Raccoon> RaccoonEventController::Spawn(Vector3 position) {
    const Ref<Raccoon> raccoon =
        Instantiate(racoonPrefab, position, {}, GetNode())->Find<Raccoon>();
    // StartRun puts the raccoon in the list, so listeners to onEventStart already find it there.
    raccoon->StartRun();
    _eventsCollection->AddEvent(raccoon);
    // This is raised for each raccoon, while the end is raised only when the list is empty: two
    // overlapping raccoons give two starts and one end.
    onEventStart();
    Log::Info("spawn raccoon");
    return raccoon;
}

void RaccoonEventController::OnEndRacoonEvent(Ref<Node> raccoon) {
    std::erase(raccoons, raccoon);
    _eventsCollection->RemoveEvent(raccoon->Find<Raccoon>());
    if (raccoons.empty()) {
        onEventEnd();
    }
}

} // namespace game
