#include "game/stage/BuildingsProgressTracker.h"

#include "engine/platform/Preferences.h"
#include "game/buildings/Building.h"
#include "game/stage/World.h"
#include "sdk/core/ZorvanKit.h"

namespace game {
namespace {

constexpr std::string_view eventLevelKey = "Event Level";
constexpr std::string_view localLevelKey = "Local Buildings Complete Level";

int CountUpStored(std::string_view key) {
    const int count = TruncateToInt(Preferences::GetInt(key) + 1.0);
    Preferences::SetInt(key, count);
    return count;
}

} // namespace

SKERRY_REGISTER(BuildingsProgressTracker);

void BuildingsProgressTracker::OnCreate() {
    instance = this;
    if (World::actualWorld->saveResolver->IsNewSave()) {
        Preferences::SetInt(localLevelKey, 0);
    }
    currentLevel = Preferences::GetInt(eventLevelKey);
    currentLevelLocal = Preferences::GetInt(localLevelKey);
}

void BuildingsProgressTracker::CountLoadedBuildings(std::span<const Ref<Building>> buildings) {
    const auto built = std::ranges::count_if(
        buildings, [](const Ref<Building>& building) { return building->IsBuiltByPlayer(); });
    const int count = static_cast<int>(built);
    if (count != currentLevelLocal) {
        Log::Warning("{} buildings were stored as built by the player, and {} loaded so",
                     currentLevelLocal, count);
    }
    currentLevelLocal = count;
    Preferences::SetInt(localLevelKey, count);
}

void BuildingsProgressTracker::TrackUnlockedBuilding(const std::string& name) {
    currentLevel = CountUpStored(eventLevelKey);
    currentLevelLocal = CountUpStored(localLevelKey);

    ZorvanKit::trackLevelCompleted(name, currentLevel - 1, 0);
    ZorvanKit::trackLevelStarted(currentLevel);
    Log::Info("event sent: unlocked buildings {} {}", currentLevel, name);
}

} // namespace game
