/*
 * Keeps two stored counts of unlocked buildings and reports each unlock to analytics as one level
 * completed and the next one started.
 */
#include "game/stage/BuildingsProgressTracker.h"

#include "engine/platform/Preferences.h"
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
    // A new save resets only the local count; the event count carries on. The world and its save
    // resolver must exist by now.
    if (World::actualWorld->saveResolver->IsNewSave()) {
        Preferences::SetInt(localLevelKey, 0);
    }
    currentLevel = Preferences::GetInt(eventLevelKey);
    currentLevelLocal = Preferences::GetInt(localLevelKey);
}

void BuildingsProgressTracker::TrackUnlockedBuilding(const std::string& name) {
    currentLevel = CountUpStored(eventLevelKey);
    currentLevelLocal = CountUpStored(localLevelKey);

    // If the stored event count was 4, it is now 5: level 4 is reported as completed and level 5
    // as started.
    ZorvanKit::trackLevelCompleted(name, currentLevel - 1, 0);
    ZorvanKit::trackLevelStarted(currentLevel);
    Log::Info("event sent: unlocked buildings {} {}", currentLevel, name);
}

} // namespace game
