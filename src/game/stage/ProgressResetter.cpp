/*
 * Compares the version kept by AppVersion with the running one when the component is created. If
 * they differ and the stage has opted in, it clears the upgrade saves and deletes the save key of
 * the current stage.
 */
#include "game/stage/ProgressResetter.h"

#include "engine/platform/Preferences.h"
#include "framework/registry/DiNodeExternal.h"
#include "framework/save/GameSave.h"
#include "framework/stages/ILevelLoader.h"
#include "game/app/AppVersion.h"
#include "game/progression/upgrades/UpgradeCollection.h"

namespace game {

SKERRY_REGISTER(ProgressResetter);

void ProgressResetter::Describe(Type<ProgressResetter>& type) {
    type.Priority(-140);
    type.Field("resetCurrentWorldProgress", &ProgressResetter::resetCurrentWorldProgress);
}

void ProgressResetter::OnCreate() {
    // Any difference counts, a lower version as much as a higher one.
    if (!resetCurrentWorldProgress || AppVersion::app_version() == App::Version()) {
        return;
    }

    Log::Warning("game updated from previous version: {} to {}, reset world and upgrades progress",
                 AppVersion::app_version(), App::Version());
    DiNodeExternal::Get<UpgradeCollection>()->ClearUpgradeSaves();
    Preferences::DeleteKey(GameSave::KeyFor(DiNodeExternal::Get<ILevelInfo>()->currentStageID()));
}

} // namespace game
