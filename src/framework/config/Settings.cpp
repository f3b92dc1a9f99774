/*
 * Ties the game's switches and constants to their content names and hands out one shared copy. The
 * first call that finds the asset caches it; while it is missing, each call searches again.
 */
#include "framework/config/Settings.h"

namespace Nerith::Core {

SKERRY_REGISTER(Settings);

void Settings::Describe(Type<Settings>& type) {
    type.Field("isDebug", &Settings::isDebug);
    type.Field("debugNoInternet", &Settings::debugNoInternet);
    type.Field("disableTutorials", &Settings::disableTutorials);
    type.Field("afkCheckDisabled", &Settings::afkCheckDisabled);
    type.Field("disableLvlup", &Settings::disableLvlup);
    type.Field("maxHeightInStack", &Settings::maxHeightInStack);
    type.Field("spawnVillagers", &Settings::spawnVillagers);
    type.Field("spawnUpgradeCharacters", &Settings::spawnUpgradeCharacters);
    type.Field("playerSpeed", &Settings::playerSpeed);
    type.Field("moneySpendCurve", &Settings::moneySpendCurve);
    type.Field("gameURL", &Settings::gameURL);
}

Ref<Settings> Settings::GetSettings() {
    if (!cachedInstance) {
        cachedInstance = Assets::Find<Settings>("Core Configurations/Settings");
    }
    return cachedInstance;
}

void Settings::OnEnable() {
    // The app can only switch debugging on: a false there leaves a true from content as it is.
    isDebug = isDebug || App::Current().Settings().isDebug;
}

} // namespace Nerith::Core
