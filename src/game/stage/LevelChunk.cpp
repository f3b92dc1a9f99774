/*
 * Takes an island from hidden to opened to unlocked. Open and Reveal show the land, while Unlock
 * also upgrades the bridges and shows the additional groups; Load restores an island through the
 * same Unlock. The static point queries gather the spawns of all unlocked islands into one shared
 * list, which each call rebuilds.
 */
#include "game/stage/LevelChunk.h"

#include "engine/types/Record.h"
#include "framework/camera/CameraHandler.h"
#include "framework/functions/Extensions.h"
#include "framework/functions/Utilities.h"
#include "framework/registry/DiNodeExternal.h"
#include "game/buildings/Bridge.h"
#include "game/stage/IslandMist.h"

#include <algorithm>

namespace game {
namespace {

// Only the unlocked state is saved. An island that was merely opened comes back hidden until Open
// or Reveal is called again.
struct IslandSaveData {
    static void Describe(Type<IslandSaveData>& type) {
        type.Field("isUnlocked", &IslandSaveData::isUnlocked);
    }

    bool isUnlocked = false;
};

auto DistanceFrom(Vector3 position) {
    return
        [position](const Ref<Node>& point) { return glm::distance(point->Position(), position); };
}

} // namespace

SKERRY_REGISTER(LevelChunk);

void LevelChunk::Describe(Type<LevelChunk>& type) {
    type.Field("isUnlocked", &LevelChunk::isUnlocked);
    type.Field("islandGroup", &LevelChunk::islandGroup).Required();
    type.Field("charactersSpawnsHolder", &LevelChunk::charactersSpawnsHolder).Required();
    type.Field("bridges", &LevelChunk::bridges);
    type.Field("additionalGroups", &LevelChunk::additionalGroups);
    type.Field("mist", &LevelChunk::_mist);
    type.Operation("Open", &LevelChunk::Open);
    type.Operation("Unlock", &LevelChunk::Unlock);
}

void LevelChunk::FillSpawns() {
    // Inactive nodes are included because the spawns may sit under a group that is hidden; a plain
    // search could miss them.
    charactersSpawns = charactersSpawnsHolder->Descendants(Search::IncludeInactive);
}

void LevelChunk::OnFirstFrame() {
    if (!isUnlocked) {
        ShowAdditionalGroups(false);
        // Takes isOpened rather than false, because Open may have run before the first frame and
        // its island must stay visible.
        islandGroup->SetActive(isOpened);
    }
}

void LevelChunk::ShowAdditionalGroups(bool shown) const {
    for (const Ref<Node>& group : additionalGroups) {
        group->SetActive(shown);
    }
}

void LevelChunk::Open() {
    if (!isOpened && !isUnlocked) {
        isOpened = true;
        islandGroup->SetActive(true);
    }
}

void LevelChunk::Reveal() {
    // Has to be asked before Open, which sets isOpened; afterwards the condition would always fail
    // and no mist would appear.
    if (!isOpened && !isUnlocked && _mist) {
        _mist->CoverAndClear();
    }
    Open();
}

void LevelChunk::Unlock(bool isLoaded) {
    // Repeated calls stop here, so the bridges are upgraded only once.
    if (isUnlocked) {
        return;
    }

    isOpened = true;
    islandGroup->SetActive(true);
    isUnlocked = true;
    for (const Ref<Bridge>& bridge : bridges) {
        bridge->Upgrade(isLoaded);
    }
    ShowAdditionalGroups(true);
}

std::string LevelChunk::Save() const {
    return ToJson(IslandSaveData{isUnlocked});
}

void LevelChunk::Load(const std::string& data) {
    // A stored false changes nothing: loading never locks an island again.
    if (FromJson<IslandSaveData>(data).isUnlocked) {
        Unlock(true);
    }
}

std::vector<Ref<Node>>& LevelChunk::SpawnPoints(bool onlyOutOfFrustum) {
    // One list for every call, since strollers ask for a point every few seconds.
    static std::vector<Ref<Node>> points;
    points.clear();
    for (const Ref<LevelChunk>& island : DiNodeExternal::GetList<LevelChunk>()) {
        if (island->isUnlocked) {
            points.insert(points.end(), island->charactersSpawns.begin(),
                          island->charactersSpawns.end());
        }
    }

    if (onlyOutOfFrustum) {
        // This can empty the list even when islands are unlocked, and the callers then return
        // null.
        std::erase_if(points, [](const Ref<Node>& point) {
            return Utilities::IsInFrustum(point->Position(), CameraHandler::MainCamera());
        });
    }
    return points;
}

Ref<Node> LevelChunk::GetRandomPoint(bool onlyOutOfFrustum) {
    std::vector<Ref<Node>>& points = SpawnPoints(onlyOutOfFrustum);
    // Shuffling may reorder the shared list, which does no harm as the next call refills it.
    return points.empty() ? nullptr : Extensions::Shuffle(points).front();
}

Ref<Node> LevelChunk::GetClosestPoint(Vector3 position, bool onlyOutOfFrustum) {
    const std::vector<Ref<Node>>& points = SpawnPoints(onlyOutOfFrustum);
    // The empty check is required, since std::ranges::min needs at least one element. Nodes are
    // compared by distance, and the first of equals wins.
    return points.empty() ? nullptr : std::ranges::min(points, {}, DistanceFrom(position));
}

Ref<Node> LevelChunk::GetFarestPoint(Vector3 position) {
    const std::vector<Ref<Node>>& points = SpawnPoints(false);
    return points.empty() ? nullptr : std::ranges::max(points, {}, DistanceFrom(position));
}

} // namespace game
