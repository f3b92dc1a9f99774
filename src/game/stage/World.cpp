/*
 * Sets a stage up in two phases. On creation it registers the stage's parts and itself under
 * string keys and picks the character pack; on the first frame it spawns the player from that
 * pack, applies the save and asks for a navigation rebuild. Later calls reuse the same pack,
 * surfaces and player. Of the two unlock operations, one upgrades the buildings directly, and the
 * other runs the opening sequences to their end.
 */
#include "game/stage/World.h"

#include "framework/camera/CameraHandler.h"
#include "framework/camera/TransformFollower.h"
#include "framework/movement/Player.h"
#include "framework/registry/DiNodeExternal.h"
#include "framework/screens/UIManager.h"
#include "framework/stages/ILevelLoader.h"
#include "framework/user/User.h"
#include "framework/user/UserData.h"
#include "game/events/buildings/BuildingEventHolder.h"
#include "game/guidance/CameraGuideHelper.h"
#include "game/offers/popups/UITaxesPopup.h"
#include "game/resources/ResourcesCargo.h"
#include "game/resources/producers/ResourceGenerator.h"
#include "game/screens/ScreenTurns.h"
#include "game/stage/LevelChunk.h"
#include "game/stage/OpenBuildingsSequenceController.h"
#include "game/tutorials/FireEventTutorial.h"
#include "game/tutorials/RaccoonEventTutorial.h"
#include "game/tutorials/UpgradesTutor.h"

namespace game {
namespace {

constexpr int startMoneys = 15;
constexpr float startMoneysCountSeconds = 0.5f;
constexpr float cameraHandoverSeconds = 0.3f;
constexpr float taxesOfferDelay = 2.5f;
constexpr float navigationRebuildDelay = 0.5f;

} // namespace

SKERRY_REGISTER(World);

void World::Describe(Type<World>& type) {
    type.Priority(-5);
    type.Field("stageType", &World::stageType);
    type.Field("saveResolver", &World::saveResolver).Required();
    type.Field("levelID", &World::levelID);
    type.Field("showPlayerAtStart", &World::showPlayerAtStart);
    type.Field("spawnPoint", &World::spawnPoint).Required();
    type.Field("villagersWalkLayer", &World::villagersWalkLayer);
    type.Field("charactersPackName", &World::charactersPackName).Required();
    type.Operation("EnableTaxes", &World::EnableTaxes);
    type.Operation("UpdateNavmesh", &World::UpdateNavmesh);
    type.Operation("UnlockAllBuldings", &World::UnlockAllBuldings);
    type.Operation("UnlockAllSequence", &World::UnlockAllSequence);
}

// Inactive children are searched too, so parts of the stage that are still switched off are
// registered as well.
template <class T>
void World::RegisterAll(std::string_view key) const {
    DiNodeExternal::Add(FindAllInChildren<T>(Search::IncludeInactive), key);
}

void World::OnCreate() {
    actualWorld = this;

    RegisterAll<LevelChunk>("islands_collection");
    RegisterAll<ResourcesCargo>("resources_cargos_collection");
    RegisterAll<Building>("buildings_collection");
    RegisterAll<ResourceGenerator>("resource_generators");
    DiNodeExternal::Add(this, "world");

    SetCharacterPack(charactersPackName);
}

void World::OnFirstFrame() {
    _surfaces = GetNode()->FindAll<NavMeshSurface>();
    SpawnPlayer();

    // Both conditions must hold: a new save that begins on stage 2 gets nothing.
    if (saveResolver->IsNewSave() && DiNodeExternal::Get<ILevelInfo>()->currentStageID() == 1) {
        User::GetData()->AddMoneys(startMoneys, false, MoneyType::MainCurrency,
                                   startMoneysCountSeconds, "start_moneys");
    }
    // With the flag off, the player stays inactive until something else calls `ShowPlayer`.
    if (showPlayerAtStart) {
        ShowPlayer(true, false);
    }

    // Comes after the spawn, so whatever the save sets off finds the player already on the stage.
    saveResolver->LoadDataToComponents();
    UpdateNavmesh();
}

// The flag is static and outlives the stage. Without this, a look cut short by leaving could still
// count as running on the next one.
void World::OnTeardown() {
    CameraGuideHelper::isRunning = false;
}

// Affects later `FindCharacter` calls only; a player who has already been spawned keeps the old
// look.
void World::SetCharacterPack(const std::string& name) {
    charactersPackName = name;
    charactersPack = Database::GetDatabase()->FindPack(name);
}

// `Find` gives a pointer, so a missing pack and a missing key both end in the same empty result.
Ref<Node> World::FindCharacter(std::string_view key) const {
    const Ref<Node>* found = charactersPack != nullptr ? charactersPack->pack.Find(key) : nullptr;
    return found != nullptr ? *found : nullptr;
}

void World::SpawnPlayer() {
    Instantiate(FindCharacter("player"), spawnPoint->Position(), spawnPoint->Rotation(), GetNode())
        ->SetActive(false);
}

// Needs `SpawnPlayer` to have run, since it wakes the player made there.
void World::ShowPlayer(bool enableCamera, bool smoothCamera) {
    Node* player = Player::GetInstance()->GetNode();
    player->SetActive(true);
    if (!enableCamera) {
        return;
    }

    const Ref<TransformFollower> follower = CameraHandler::instance->mainCameraFollower;
    // A smooth handover keeps the follower off for 0.3 seconds and then switches it on; an instant
    // one has it on at once.
    follower->SetEnabled(!smoothCamera);
    if (smoothCamera) {
        tween::After(cameraHandoverSeconds, {follower, [follower] { follower->SetEnabled(true); }});
    }

    using enum TransformFollower::InitialUpdateType;
    // Set in both cases, even while the follower is still off, so that it has its target by the
    // time it wakes.
    follower->SetTarget(player, smoothCamera ? UpdateSmoothly : UpdateInstantly);
}

void World::UpdateNavmesh() {
    const auto rebuild = [this] {
        for (const Ref<NavMeshSurface>& surface : _surfaces) {
            // Checked when the rebuild runs and not when it was asked for, so a surface enabled
            // during the wait is included.
            if (surface->IsEnabled()) {
                surface->Rebuild();
            }
        }
    };

    // Killing the pending tween restarts the wait: calls at 0 and 0.3 seconds give a single
    // rebuild at 0.8. It runs on real time, so a pause in game time does not hold it up.
    _pendingRebuild.Kill();
    _pendingRebuild = tween::AfterRealTime(navigationRebuildDelay, {this, rebuild});
}

void World::EnableTaxes(bool isLoaded) {
    const Ref<UITaxesPopup> taxes = UIManager::GetModule<UITaxesPopup>();
    taxes->EnableTaxesButton();
    // A replay from the save brings back the button alone, so the offer does not open again at
    // each load.
    if (!isLoaded) {
        Start(ScreenTurns::ShowInTurn(taxes, taxesOfferDelay));
    }
}

void World::UnlockAllBuldings() {
    // The lessons go first. Skipping an event lesson takes it off its building's `onUpgrade`, so
    // the upgrades below cannot start it.
    SkipTutorials<UpgradesTutor>();
    SkipTutorials<FireEventTutorial>();
    SkipTutorials<RaccoonEventTutorial>();

    UnlockIslands();
    for (const auto& sequence :
         FindAllInChildren<OpenBuildingsSequenceController>(Search::IncludeInactive)) {
        sequence->SetEnabled(false);
    }
    // Unlike the other searches here, this one leaves out inactive buildings, so it has to follow
    // the unlocking of the islands.
    for (const Ref<Building>& building : FindAllInChildren<Building>()) {
        building->Upgrade(0);
    }
    for (const auto& holder : FindAllInChildren<BuildingEventHolder>(Search::IncludeInactive)) {
        holder->SetCooldown(0);
    }
}

void World::UnlockAllSequence() {
    UnlockIslands();
    for (const auto& sequence :
         FindAllInChildren<OpenBuildingsSequenceController>(Search::IncludeInactive)) {
        // The step count is one past the last index: with 5 steps, `SetLevel(5, ...)` applies
        // those up to index 4 and leaves the sequence finished. The steps complete as in play and
        // not as a replay, but without their camera looks.
        sequence->SetLevel(sequence->StepCount(), false, true);
    }
}

/// Only the lessons that are switched on: one that is off has not begun, and is left as it is.
template <class Tutorial>
void World::SkipTutorials() const {
    for (const Ref<Tutorial>& tutorial : FindAllInChildren<Tutorial>()) {
        tutorial->SkipTutor();
    }
}

void World::UnlockIslands() const {
    for (const Ref<LevelChunk>& island : FindAllInChildren<LevelChunk>(Search::IncludeInactive)) {
        island->Unlock(false);
    }
}

} // namespace game
