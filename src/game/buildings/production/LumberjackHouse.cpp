/*
 * Runs a crew that fells trees and a grove that comes back. OnCreate gathers the trees and hides
 * the log pile; Upgrade at level 0 spawns the crew, shows the pile and starts an endless check of
 * the grove. From the first frame on the pile steers the crew through its events: when it is full
 * their AI stops, and a free slot starts it again.
 */
#include "game/buildings/production/LumberjackHouse.h"

#include "engine/graphics/Camera.h"
#include "framework/camera/CameraHandler.h"
#include "game/buildings/props/Tree.h"
#include "game/characters/Spawning.h"
#include "game/characters/workers/Lumberjack.h"
#include "game/characters/workers/LumberjackAI.h"
#include "game/resources/ResourcesCargo.h"
#include "game/resources/producers/CraftValue.h"
#include "game/stage/World.h"

namespace game {
namespace {

constexpr int startingLogs = 10;
constexpr float secondsBetweenLumberjacks = 0.35f;
constexpr float blockedPlaceRetry = 0.05f;

constexpr float forestCheckPeriod = 0.5f;
constexpr float secondsBetweenTrees = 0.05f;
constexpr float restAfterRegrowth = 1;
constexpr float forcedRegrowthDelay = 1;

} // namespace

SKERRY_REGISTER(LumberjackHouse);

void LumberjackHouse::Describe(Type<LumberjackHouse>& type) {
    type.Base<Building>();
    type.Field("productionValue", &LumberjackHouse::productionValue);
    type.Field("lumberjackCount", &LumberjackHouse::lumberjackCount);
    type.Field("log", &LumberjackHouse::log).Required();
    type.Field("logsCargo", &LumberjackHouse::logsCargo).Required();
    type.Field("connectedForest", &LumberjackHouse::connectedForest).Required();
    type.Field("spawnPoint", &LumberjackHouse::spawnPoint).Required();
    type.Field("workersIdlePlaces", &LumberjackHouse::workersIdlePlaces).Required();
    type.Field("upgrade", &LumberjackHouse::upgrade).Required();
    type.Operation("ForceReset", &LumberjackHouse::ForceReset);
}

void LumberjackHouse::OnCreate() {
    Building::OnCreate();
    // Inactive trees are gathered too; one left out here would be missed by both the regrowth
    // check and the wave.
    trees = connectedForest->FindAllInChildren<Tree>(Search::IncludeInactive);

    OnUpdate();
    upgrade->onUpdate.Add(this, &LumberjackHouse::OnUpdate);
    logsCargo->GetNode()->SetActive(false);
}

void LumberjackHouse::OnFirstFrame() {
    Building::OnFirstFrame();
    logsCargo->onCargoFull.Add(this, &LumberjackHouse::PauseWork);
    logsCargo->onCargoHasEmptySlot.Add(this, &LumberjackHouse::ContinueWork);
}

void LumberjackHouse::Upgrade(bool isLoaded) {
    Building::Upgrade(isLoaded);
    if (buildingLevel() != 0) {
        return;
    }

    for (int index = 0; index < lumberjackCount; ++index) {
        SpawnLumberjack(static_cast<float>(index) * secondsBetweenLumberjacks);
    }
    logsCargo->GetNode()->SetActive(true);
    Start(CheckForestCoroutine());

    // A loaded game gets no starting logs, or every load would add ten more.
    if (!isLoaded) {
        for (int count = 0; count < startingLogs; ++count) {
            logsCargo->AddResource(log->CreateModel(), ResourceMoveType::linear);
        }
    }
}

void LumberjackHouse::SetProductionValue(float value) {
    // SpawnLumberjack copies this into each worker, so setting it here does not change those
    // already spawned.
    productionValue = value;
}

void LumberjackHouse::SetCapacityCount(int count) {
    _baseCapacity = count;
    logsCargo->SetAxisCapacity(count, Axis::Z);
}

// Adds the upgrade's room to the number from SetCapacityCount and not to the current size, so
// repeated updates do not pile up. With a base of 10, a value of 3.8 gives 13, and 0.9 changes
// nothing. The 1.0 makes the sum a double, where two large ints cannot overflow.
void LumberjackHouse::OnUpdate() {
    if (const int extraRoom = TruncateToInt(upgrade->GetCurrentUpgradeValue(capacityValueID))) {
        logsCargo->ResizeAxisCapacity(TruncateToInt(1.0 * _baseCapacity + extraRoom), Axis::Z);
    }
}

void LumberjackHouse::SetFunctionalState(bool pause) {
    for (const Ref<Lumberjack>& worker : workers) {
        if (pause) {
            worker->Hide();
        } else {
            worker->Show();
        }
    }
    logsCargo->SetDraining(pause);
}

void LumberjackHouse::SpawnLumberjack(float delay) {
    if (std::ssize(workers) >= lumberjackCount) {
        return;
    }

    // The list's length is the index of the next unused place. There must be at least
    // lumberjackCount places, as at() throws beyond the end.
    const Ref<Node> idlePlace = workersIdlePlaces.at(workers.size());
    const Ref<Node> body = Instantiate(World::actualWorld->FindCharacter("Lumberjack"),
                                       spawnPoint->Position(), spawnPoint->Rotation());
    body->SetActive(false);

    const Ref<Lumberjack> worker = body->Find<Lumberjack>();
    worker->productionValue = productionValue;
    Start(PlaceLumberjack(worker, idlePlace, delay));
    // He is listed before he appears, so the next call takes the next place and the crew limit
    // counts him.
    workers.push_back(worker);
}

Routine LumberjackHouse::PlaceLumberjack(Ref<Lumberjack> worker, Ref<Node> idlePlace, float delay) {
    co_await GameSeconds(delay);
    while (IsAnyoneAt(idlePlace->Position())) {
        co_await GameSeconds(blockedPlaceRetry);
    }

    worker->GetNode()->SetPosition(idlePlace->Position());
    worker->GetNode()->SetActive(true);
    PopIn(worker->GetNode());
    worker->ConnectToHouse(this, idlePlace);
}

void LumberjackHouse::PauseWork() {
    for (const Ref<Lumberjack>& worker : workers) {
        worker->behaviour->DisableAI();
    }
}

void LumberjackHouse::ContinueWork() {
    for (const Ref<Lumberjack>& worker : workers) {
        worker->behaviour->EnableAI();
    }
}

Routine LumberjackHouse::CheckForestCoroutine() {
    while (true) {
        ResetForest();
        co_await GameSeconds(forestCheckPeriod);
    }
}

void LumberjackHouse::ResetForest() {
    const auto isClear = [](const Ref<Tree>& tree) { return tree->isDone && !tree->isOccupied(); };
    // One tree still standing, or with someone at it, puts the regrowth off to a later check. An
    // empty grove passes.
    if (_forestReseting || !std::ranges::all_of(trees, isClear)) {
        return;
    }

    // Keeps other calls out until the wave and its rest are over. With 20 trees the last one
    // regrows at 0.95 seconds, time ends at 1.0 and the flag clears at 2.0.
    _forestReseting = true;
    const tween::Sequence wave = tween::MakeSequence(this);
    float time = 0;
    for (const Ref<Tree>& tree : TreesFromLeftToRight()) {
        wave.InsertCallback(time, {tree, &Tree::ResetTree});
        time += secondsBetweenTrees;
    }
    tween::After(time + restAfterRegrowth, {this, [this] { _forestReseting = false; }});
}

std::vector<Ref<Tree>> LumberjackHouse::TreesFromLeftToRight() const {
    const Node& camera = *CameraHandler::MainCamera()->GetNode();

    std::vector<Ref<Tree>> ordered = trees;
    // Sorts by x in the camera's own space, so the wave crosses the screen wherever the camera
    // looks. The order is worked out for each wave, as the camera may have moved; ties keep the
    // order of trees.
    std::ranges::stable_sort(ordered, {}, [&](const Ref<Tree>& tree) {
        return camera.InverseTransformPoint(tree->Position()).x;
    });
    return ordered;
}

void LumberjackHouse::ForceReset() {
    for (const Ref<Tree>& tree : trees) {
        tree->DisableTree();
    }
    // This goes through the usual test, so someone in the grove or a running wave still holds it
    // back.
    tween::AfterRealTime(forcedRegrowthDelay, {this, &LumberjackHouse::ResetForest});
}

} // namespace game
