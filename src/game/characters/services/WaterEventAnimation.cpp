/*
 * Turns animation events into the visible effects of fighting fires and viruses. On the first
 * frame a water figure asks for the bucket, and a player's figure also follows two upgrades, whose
 * tool changes wait in a routine until building work is over. PlayFireAnimation then acts on the
 * tool at _currentTool: a single splash, one lasting spray or a looping stream, and DestroyFireFx
 * ends the last two. Pills take a separate path, in which InitPills puts a pack in hand,
 * ThrowPills sends it off and DestroyVirusFx removes it early.
 */
#include "game/characters/services/WaterEventAnimation.h"

#include "engine/platform/Haptics.h"
#include "framework/audio/AudioHandler.h"
#include "game/characters/player/PlayerBehaviour.h"
#include "game/characters/player/PlayerInteract_BuildingEvent.h"

namespace game {
namespace {

constexpr float splashVolume = 1;
constexpr Vector2 splashEarshot{0, 10};
constexpr float splashSeconds = 5;

constexpr float sprayScale = 0.05f;
constexpr Vector3 sprayAngles{-18, -16, -22};

constexpr float nozzleTurnSeconds = 0.5f;
constexpr Vector3 nozzleRestAngles{0, -90, 0};

constexpr float pillsArcHeight = 1.5f;
constexpr float pillsFlightSeconds = 0.5f;

/// A copy of `original` that sits right on `point`, as its child.
Ref<Node> InstantiateOn(Ref<Node> original, Ref<Node> point) {
    return Instantiate(original, point->Position(), point->Rotation(), point);
}

} // namespace

SKERRY_REGISTER(WaterEventAnimation);

void WaterEventAnimation::WaterToolData::Describe(Type<WaterToolData>& type) {
    type.Field("typeWaterTool", &WaterToolData::typeWaterTool);
    // Only the tool node is required, since the bucket uses none of the effect fields: its splash
    // comes from fx and fxPoint.
    type.Field("tool", &WaterToolData::tool).Required();
    type.Field("fxPrefab", &WaterToolData::fxPrefab);
    type.Field("fxSpawnPoint", &WaterToolData::fxSpawnPoint);
    type.Field("toolAnimation", &WaterToolData::toolAnimation);
    type.Field("animTypeKey", &WaterToolData::animTypeKey);
}

void WaterEventAnimation::Describe(Type<WaterEventAnimation>& type) {
    type.Field("host", &WaterEventAnimation::host);
    type.Field("fireExtinguisherUpgrade", &WaterEventAnimation::fireExtinguisherUpgrade);
    type.Field("waterPumpUpgrade", &WaterEventAnimation::waterPumpUpgrade);
    type.Field("typeAnimation", &WaterEventAnimation::typeAnimation);
    type.Field("animKeyFloat", &WaterEventAnimation::animKeyFloat);
    type.Field("fxPoint", &WaterEventAnimation::fxPoint);
    type.Field("fx", &WaterEventAnimation::fx);
    type.Field("waterSFXs", &WaterEventAnimation::waterSFXs);
    type.Field("_waterStream", &WaterEventAnimation::_waterStream);
    type.Field("pills", &WaterEventAnimation::pills);
    type.Field("pillsStartPoint", &WaterEventAnimation::pillsStartPoint);
    type.Field("pillsEndPoint", &WaterEventAnimation::pillsEndPoint);
    type.Field("_waterToolDatas", &WaterEventAnimation::_waterToolDatas);
    type.Operation("PlayFireAnimation", &WaterEventAnimation::PlayFireAnimation);
    type.Operation("InitPills", &WaterEventAnimation::InitPills);
    type.Operation("ThrowPills", &WaterEventAnimation::ThrowPills);
}

void WaterEventAnimation::OnFirstFrame() {
    if (typeAnimation != TypeAnimation::Water) {
        return;
    }

    ChangeWaterTool(TypeWaterTool::Bucket, true);
    if (host.As<PlayerBuilder>()) {
        fireExtinguisherUpgrade->onUpdate.Add(this,
                                              &WaterEventAnimation::ProcessUpgradeFireExtinguisher);
        waterPumpUpgrade->onUpdate.Add(this, &WaterEventAnimation::ProcessUpgradeWaterPump);
        // Applies levels reached before the handlers were added. The pump comes second, so with
        // both levels above 0 the cannon is the later request.
        ProcessUpgradeFireExtinguisher();
        ProcessUpgradeWaterPump();
    }
}

void WaterEventAnimation::ProcessUpgradeFireExtinguisher() {
    if (fireExtinguisherUpgrade->GetLevel() > 0) {
        ChangeWaterTool(TypeWaterTool::FireExtinguisher, false);
    }
}

void WaterEventAnimation::ProcessUpgradeWaterPump() {
    if (waterPumpUpgrade->GetLevel() > 0) {
        ChangeWaterTool(TypeWaterTool::WaterCannon, false);
    }
}

void WaterEventAnimation::ChangeWaterTool(TypeWaterTool tool, bool firsInstance) {
    Start(ChangeToolWhenFree(tool, firsInstance));
}

Routine WaterEventAnimation::ChangeToolWhenFree(TypeWaterTool tool, bool firsInstance) {
    co_await Until([this] { return !IsPlayerAtWork(); });
    // On the first call the current tool is not looked up, because waterToolData throws on an
    // empty list. The search below then simply finds nothing.
    if (!firsInstance && waterToolData().typeWaterTool == tool) {
        co_return;
    }

    const auto found = std::ranges::find(_waterToolDatas, tool, &WaterToolData::typeWaterTool);
    if (found != _waterToolDatas.end()) {
        // The position in the list is kept, so a tool in the third entry gives 2. A tool that is
        // not listed leaves the old one in hand.
        _currentTool = found - _waterToolDatas.begin();
    }
}

bool WaterEventAnimation::IsPlayerAtWork() const {
    const Ref<PlayerBuilder> player = host.As<PlayerBuilder>();
    // A host that is no PlayerBuilder counts as free, so its tool changes need not wait.
    return player && player->buildingInteraction->IsActive();
}

void WaterEventAnimation::TapPlayer() const {
    // The device shakes only for a figure that belongs to the player, not for others who play the
    // same animations.
    if (FindInParents<PlayerBehaviour>()) {
        Haptics::Impulse(HapticStrength::Light);
    }
}

void WaterEventAnimation::PlayFireAnimation() {
    WaterToolData& tool = _waterToolDatas.at(_currentTool);

    // A clip that is fading out still has its events, and must not turn the water back on.
    if (!tool.tool->IsActiveSelf()) {
        return;
    }

    TapPlayer();
    host->anim->SetFloat(animKeyFloat, tool.animTypeKey);

    switch (tool.typeWaterTool) {
    case TypeWaterTool::Bucket:
        ThrowWater();
        break;
    case TypeWaterTool::FireExtinguisher:
        StartSpray(tool);
        break;
    case TypeWaterTool::WaterCannon:
        // The event can come again while the water runs. A second routine would turn the same
        // nozzle at the same time.
        if (!_waterStreamCoroutine.IsRunning()) {
            _waterStreamCoroutine = Start(Stream(tool.fxPrefab->GetNode(), tool.fxSpawnPoint));
        }
        break;
    }
}

void WaterEventAnimation::ThrowWater() const {
    const Ref<Node> splash = InstantiateOn(fx, fxPoint);
    // Once detached, the splash no longer follows the figure. Nothing keeps a reference to it, so
    // its removal is scheduled right here.
    splash->SetParent({});
    Destroy(splash, splashSeconds);

    if (!waterSFXs.empty()) {
        const int pick = Random::Looks().Range(0, static_cast<int>(waterSFXs.size()));
        AudioHandler::PlayClip(waterSFXs[pick], splashVolume, Position(), splashEarshot);
    }
}

void WaterEventAnimation::StartSpray(WaterToolData& extinguisher) const {
    // Repeated events during one use must not pile up sprays. DestroyFireFx removes the one
    // remembered here.
    if (extinguisher.currentFx) {
        return;
    }

    const Ref<Node> spray =
        InstantiateOn(extinguisher.fxPrefab->GetNode(), extinguisher.fxSpawnPoint);
    // Scale and angles are relative to the spawn point. The spray stays its child, unlike the
    // splash, and so moves with it.
    spray->SetLocalScale(sprayScale);
    spray->SetLocalEulerAngles(sprayAngles);
    extinguisher.currentFx = spray->Find<ParticleSystem>();
}

Routine WaterEventAnimation::Stream(Ref<Node> nozzle, Ref<Node> target) {
    while (true) {
        // Measured anew in each round, so the stream follows a target or nozzle that moves, in
        // steps of half a second.
        const Vector3 reach = target->Position() - nozzle->Position();
        const Quaternion aim = LookRotation(Horizontal(reach));
        tween::Rotate(nozzle, aim, nozzleTurnSeconds);
        // The length is the full distance, though the aim uses only the horizontal part: a reach
        // of (3, -4, 0) gives 5.
        _waterStream->MaxLength = glm::length(reach);
        co_await GameSeconds(nozzleTurnSeconds);

        // The water appears only after the first turn has had its half second, so it does not
        // sweep across the scene while the nozzle swings round.
        _waterStream->GetNode()->SetActive(true);
        _waterStream->GetNode()->SetRotation(aim);
    }
}

void WaterEventAnimation::DestroyFireFx() {
    WaterToolData& tool = _waterToolDatas.at(_currentTool);
    // Only StartSpray fills currentFx, so this concerns the extinguisher alone.
    if (tool.currentFx) {
        Destroy(Ref<Node>(tool.currentFx->GetNode()));
    }
    if (tool.typeWaterTool != TypeWaterTool::WaterCannon) {
        return;
    }

    const Ref<Node> nozzle = tool.fxPrefab->GetNode();
    // The routine has to stop first, or its next round would start another turn and switch the
    // water back on. The kill then ends a turn still under way, which would compete with the
    // return to rest.
    StopAllRoutines();
    tween::Kill(nozzle);
    tween::LocalRotate(nozzle, nozzleRestAngles, nozzleTurnSeconds);
    _waterStream->GetNode()->SetActive(false);
    // With an empty handle, the next PlayFireAnimation can start a new stream.
    _waterStreamCoroutine = {};
}

void WaterEventAnimation::InitPills() {
    _newPills = InstantiateOn(pills, pillsStartPoint);
}

void WaterEventAnimation::ThrowPills() {
    // The landing callback holds this very pack, so it destroys the right one even if InitPills
    // has put a new pack into _newPills meanwhile.
    const Ref<Node> pack = _newPills;
    if (!pack) {
        return;
    }

    TapPlayer();
    pack->SetParent({});
    // The landing spot is read once, at the throw, so the pack does not follow an end point that
    // moves during the flight.
    tween::Jump(pack, pillsEndPoint->Position(), pillsArcHeight, 1, pillsFlightSeconds)
        .SetEase(tween::Ease::Linear)
        .OnComplete({pack, [pack] { Destroy(pack); }});
}

void WaterEventAnimation::DestroyVirusFx() {
    if (_newPills) {
        // A thrown pack is still held in _newPills, so it may be in mid-flight, and its jump must
        // end before the node goes.
        tween::Kill(_newPills);
        Destroy(_newPills);
    }
}

} // namespace game
