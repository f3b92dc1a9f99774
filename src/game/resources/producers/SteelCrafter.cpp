/*
 * Runs a furnace as one routine that loops until StopCrafting: wait for a free slot in the output,
 * pour a batch into spawnedSteel, then carry the pieces one by one along the belt into the output.
 * RefreshSpeed turns the production rate into _craftSpeed, by which Scaled divides the times, so
 * it has to run after each change of the rate. spawnedSteel links pouring to delivery and outlives
 * a stop, so a restarted routine delivers what is left before it pours again.
 */
#include "game/resources/producers/SteelCrafter.h"

#include "game/resources/ResourceView.h"
#include "game/resources/producers/Conveying.h"

namespace game {
namespace {

/// The rate at which the times below hold as they are.
constexpr float furnaceReferenceRate = 0.75f;

constexpr float roomCheckSeconds = 0.1f;
constexpr float furnaceFadeSeconds = 0.15f;
constexpr float tiltSeconds = 0.45f;
constexpr float glowSeconds = 0.3f;
constexpr float pourSeconds = 0.6f;
constexpr float castPopSeconds = 0.35f;
constexpr float dripSeconds = 0.15f;
constexpr float coolSeconds = 0.3f;

} // namespace

SKERRY_REGISTER(SteelCrafter);

void SteelCrafter::Describe(Type<SteelCrafter>& type) {
    type.Field("craftPerSecond", &SteelCrafter::craftPerSecond);
    type.Field("_moveResourceTime", &SteelCrafter::_moveResourceTime);
    type.Field("steelToCraft", &SteelCrafter::steelToCraft).Required();
    type.Field("_resourceOutput", &SteelCrafter::_resourceOutput).Required();
    type.Field("_steelCountPerSpawn", &SteelCrafter::_steelCountPerSpawn);
    type.Field("_steelSpawnPoints", &SteelCrafter::_steelSpawnPoints).Required();
    type.Field("_resourceMovePoints", &SteelCrafter::_resourceMovePoints).Required();
    type.Field("_conveyor", &SteelCrafter::_conveyor).Required();
    type.Field("_animator", &SteelCrafter::_animator).Required();
    type.Field("_craftFX", &SteelCrafter::_craftFX).Required();
    type.Field("_hotMetalFX", &SteelCrafter::_hotMetalFX).Required();
    type.Field("_steelUpgrade", &SteelCrafter::_steelUpgrade);
    type.Field("_upgradeCapacityAxis", &SteelCrafter::_upgradeCapacityAxis);
    type.Operation("RunCrafting", &SteelCrafter::RunCrafting);
}

void SteelCrafter::OnCreate() {
    // Pour uses the piece's number as an index into the spawn points, so a count of 5 with 3
    // points becomes 3, and a negative one 0.
    _steelCountPerSpawn = Clamp(_steelCountPerSpawn, 0, static_cast<int>(_steelSpawnPoints.size()));
    _resourceOutput->GetNode()->SetActive(false);
    _hotMetalFX->SetActive(false);
    RefreshSpeed();

    if (_steelUpgrade) {
        ReadUpgrade();
        _steelUpgrade->onUpdate.Add(this, &SteelCrafter::ReadUpgrade);
    }
}

void SteelCrafter::ReadUpgrade() {
    craftPerSecond.upgradeValue = _steelUpgrade->GetCurrentUpgradeValue(rateValueID);
    RefreshSpeed();
    // The sum starts from _baseCapacity, which ResizeAxisCapacity leaves alone, so repeated
    // readings do not pile up: a base of 4 and a value of 2.7 give 6 each time.
    if (const float extraRoom = _steelUpgrade->GetCurrentUpgradeValue(capacityValueID);
        extraRoom != 0) {
        ResizeAxisCapacity(TruncateToInt(_baseCapacity + double{std::trunc(extraRoom)}),
                           _upgradeCapacityAxis);
    }
}

void SteelCrafter::RefreshSpeed() {
    // A rate of 1.5 gives a speed of 2, which halves the scaled times; at 0 or below, Scaled
    // returns infinity.
    _craftSpeed = craftPerSecond.craftPerSecond() / furnaceReferenceRate;
    _animator->SetSpeed(_craftSpeed);
}

void SteelCrafter::SetProductionValue(float value) {
    craftPerSecond.baseValue = value;
    RefreshSpeed();
}

void SteelCrafter::SetAxisCapacity(int count, Axis axis) {
    _baseCapacity = count;
    _resourceOutput->SetAxisCapacity(count, axis);
}

void SteelCrafter::SetCapacityLayers(int layers) {
    const Vector3Int size = _resourceOutput->MaxResources();
    _resourceOutput->SetCapacity({size.x, layers, size.z}, false, 0);
}

void SteelCrafter::RunCrafting() {
    _resourceOutput->GetNode()->SetActive(true);
    Start(RunCycles());
}

Routine SteelCrafter::RunCycles() {
    while (true) {
        co_await WaitForRoom();
        if (spawnedSteel.empty()) {
            co_await Pour();
        }
        while (!spawnedSteel.empty()) {
            co_await Deliver(spawnedSteel.front());
        }
    }
}

Routine SteelCrafter::WaitForRoom() {
    while (!_resourceOutput->HasEmptySlot()) {
        co_await GameSeconds(roomCheckSeconds);
    }
}

Routine SteelCrafter::Pour() {
    onCraftStarted();
    _animator->CrossFade("craft", furnaceFadeSeconds);
    co_await GameSeconds(Scaled(tiltSeconds));

    _hotMetalFX->SetActive(true);
    tween::Scale(_hotMetalFX, 1, glowSeconds).From(0.0f);
    _craftFX->Play();
    co_await GameSeconds(Scaled(pourSeconds));

    for (int piece = 0; piece < _steelCountPerSpawn; ++piece) {
        spawnedSteel.push_back(
            MakeItemAt(*steelToCraft, *_steelSpawnPoints[piece], Scaled(castPopSeconds)));
    }
    // The shrinking takes 0.3 scaled seconds and the two waits after it 0.45, so the node is
    // switched off before the next pour switches it on.
    tween::Scale(_hotMetalFX, 0, Scaled(glowSeconds)).OnComplete({this, [this] {
                                                                      _hotMetalFX->SetActive(false);
                                                                  }});
    co_await GameSeconds(Scaled(dripSeconds));

    _craftFX->Stop();
    co_await GameSeconds(Scaled(coolSeconds));
}

// The piece is taken by value because the caller passes the front of spawnedSteel, and the erase
// at the end removes that element.
Routine SteelCrafter::Deliver(ResourcePtr piece) {
    co_await WaitForRoom();

    const float seconds = Scaled(_moveResourceTime);
    _conveyor->PlayConveyorAnimation();
    Convey(*piece, _resourceMovePoints, seconds, 1).SetEase(tween::Ease::Linear);
    co_await GameSeconds(seconds);

    onCraftCompleted();
    _conveyor->StopConveyourAnimation();
    piece->GetViewInstance()->KillAnimations();
    // The slot seen before the trip may be taken by the time the piece arrives; a piece that the
    // output refuses loses its view.
    if (!_resourceOutput->AddResource(piece, ResourceMoveType::linear)) {
        piece->DestroyView();
    }
    // Coming last, this keeps a piece in the list while it travels, so one that a stop catches on
    // the way is delivered anew by the next run.
    std::erase(spawnedSteel, piece);
}

} // namespace game
