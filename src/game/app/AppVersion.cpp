/*
 * Stores the running version after each save, so until an updated build first saves, app_version()
 * still gives the version that saved last.
 */
#include "game/app/AppVersion.h"

#include "engine/platform/Preferences.h"
#include "framework/user/User.h"
#include "framework/user/UserData.h"

namespace game {

SKERRY_REGISTER(AppVersion);

std::string AppVersion::app_version() {
    return Preferences::GetString("AppVersion", "null");
}

void AppVersion::SetVersion() const {
    Preferences::SetString("AppVersion", App::Version());
}

void AppVersion::OnFirstFrame() {
    User::GetData()->onDataSaved.Add(this, &AppVersion::SetVersion);
}

} // namespace game
